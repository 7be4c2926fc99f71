'use strict';

// The class view's page. Every text from the server is put in with textContent or as an SVG
// text node, never parsed as markup: a sensor's name is chosen by whoever owns the device.
(() => {
  const svgNamespace = 'http://www.w3.org/2000/svg';
  const element = (id) => document.getElementById(id);
  const state = { texts: null, columns: [], rows: [], cards: new Map() };
  let chartPending = false;
  // The cards change several times a second, which would keep a screen reader talking without
  // end: the live region says every sensor's reading at most this often, and at once when a
  // sensor comes, goes or changes its status.
  const announceEveryMilliseconds = 10000;
  const announced = { at: -Infinity, statuses: '' };

  function make(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function locale() {
    return state.texts && state.texts.lang === 'zh' ? 'zh-CN' : 'en-GB';
  }

  function timeText(milliseconds) {
    return new Date(milliseconds).toLocaleTimeString(locale(), { hour12: false });
  }

  function valueText(value, decimals) {
    return typeof value === 'number' ? value.toFixed(decimals) : '';
  }

  function applyTexts(texts) {
    state.texts = texts;
    document.documentElement.lang = texts.lang === 'zh' ? 'zh-CN' : 'en';
    document.title = texts.title;
    element('title').textContent = texts.title;
    element('live-heading').textContent = texts.live;
    element('records-heading').textContent = texts.records;
    element('records-caption').textContent = texts.records;
    element('chart').setAttribute('aria-label', texts.chart);
    element('no-sensors').textContent = texts.noSensors;
    element('no-rows').textContent = texts.noRows;
    element('connection').textContent = texts.offline;
  }

  function applyLive(sensors) {
    const cards = element('cards');
    const seen = new Set();
    sensors.forEach((sensor, index) => {
      seen.add(sensor.id);
      let card = state.cards.get(sensor.id);
      if (!card) {
        const root = make('article', 'card');
        const name = make('h3');
        const value = make('p', 'value');
        const number = make('span', 'number');
        const unit = make('span', 'unit');
        value.append(number, unit);
        const status = make('p', 'status');
        root.append(name, value, status);
        card = { root, name, number, unit, status };
        state.cards.set(sensor.id, card);
      }
      if (cards.children[index] !== card.root) {
        cards.insertBefore(card.root, cards.children[index] || null);
      }
      card.root.style.setProperty('--sensor-light', sensor.color);
      card.root.style.setProperty('--status-light', sensor.statusColor);
      card.root.style.setProperty('--sensor-dark', sensor.colorDark);
      card.root.style.setProperty('--status-dark', sensor.statusColorDark);
      card.name.textContent = sensor.name;
      card.number.textContent = sensor.value === null ? '—' : sensor.value;
      card.unit.textContent = sensor.unit;
      card.status.textContent = sensor.status;
    });
    for (const [id, card] of state.cards) {
      if (!seen.has(id)) {
        card.root.remove();
        state.cards.delete(id);
      }
    }
    element('no-sensors').hidden = sensors.length > 0;
    announce(sensors);
  }

  function announce(sensors) {
    const statuses = sensors.map((sensor) => `${sensor.id}\u0000${sensor.status}`).join('\u0001');
    const now = performance.now();
    if (statuses === announced.statuses && now - announced.at < announceEveryMilliseconds) return;
    announced.at = now;
    announced.statuses = statuses;
    const value = (sensor) => (sensor.value === null ? '—' : `${sensor.value} ${sensor.unit}`);
    element('announcement').textContent = sensors
      .map((sensor) => `${sensor.name}: ${value(sensor)}, ${sensor.status}`)
      .join('; ');
  }

  function rowElement(row) {
    const tr = document.createElement('tr');
    const time = make('th', null, timeText(row.t));
    time.scope = 'row';
    tr.append(time);
    for (const column of state.columns) {
      tr.append(make('td', null, valueText(row.v[column.key], column.decimals)));
    }
    return tr;
  }

  function rebuildTable() {
    const head = element('head-row');
    head.replaceChildren();
    const time = make('th', null, state.texts ? state.texts.time : '');
    time.scope = 'col';
    head.append(time);
    for (const column of state.columns) {
      const th = make('th', null, column.unit ? `${column.label} (${column.unit})` : column.label);
      th.scope = 'col';
      head.append(th);
    }
    const body = element('rows');
    body.replaceChildren(...state.rows.slice().reverse().map(rowElement));
  }

  function applyRows(message) {
    const columnsChanged = JSON.stringify(message.columns) !== JSON.stringify(state.columns);
    state.columns = message.columns;
    if (message.reset) state.rows = [];
    state.rows.push(...message.rows);
    if (message.reset || columnsChanged) {
      rebuildTable();
    } else {
      const body = element('rows');
      for (const row of message.rows) body.insertBefore(rowElement(row), body.firstChild);
    }
    const hasRows = state.rows.length > 0;
    element('no-rows').hidden = hasRows;
    element('table-wrap').hidden = !hasRows;
    element('chart-figure').hidden = !hasRows;
    scheduleChart();
  }

  function scheduleChart() {
    if (chartPending) return;
    chartPending = true;
    requestAnimationFrame(() => {
      chartPending = false;
      drawChart();
    });
  }

  function svg(tag, attributes, text) {
    const node = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // One panel per column on a shared time axis, each with its own value range.
  function drawChart() {
    const chart = element('chart');
    const width = Math.max(240, chart.clientWidth || 800);
    const panelHeight = 110;
    const left = 56;
    const right = 12;
    const columns = state.columns;
    const height = Math.max(1, columns.length) * panelHeight + 24;
    chart.setAttribute('viewBox', `0 0 ${width} ${height}`);
    chart.setAttribute('height', String(height));
    chart.replaceChildren();
    const rows = state.rows;
    if (rows.length === 0) return;
    const first = rows[0].t;
    const last = rows[rows.length - 1].t;
    const span = Math.max(1, last - first);
    const x = (t) => left + ((t - first) / span) * (width - left - right);
    columns.forEach((column, index) => {
      const top = index * panelHeight + 18;
      const bottom = top + panelHeight - 34;
      const values = rows.map((row) => row.v[column.key]).filter((v) => typeof v === 'number');
      let low = Math.min(...values);
      let high = Math.max(...values);
      if (!Number.isFinite(low)) { low = 0; high = 1; }
      if (high === low) { high += 1; low -= 1; }
      const y = (v) => bottom - ((v - low) / (high - low)) * (bottom - top);
      const label = column.unit ? `${column.label} (${column.unit})` : column.label;
      chart.append(svg('text', { x: left, y: top - 4 }, label));
      chart.append(svg('line', { class: 'grid', x1: left, x2: width - right, y1: top, y2: top }));
      chart.append(svg('line', { class: 'grid', x1: left, x2: width - right, y1: bottom, y2: bottom }));
      chart.append(svg('text', { x: left - 6, y: top + 4, 'text-anchor': 'end' },
        valueText(high, column.decimals)));
      chart.append(svg('text', { x: left - 6, y: bottom + 4, 'text-anchor': 'end' },
        valueText(low, column.decimals)));
      let path = '';
      for (const row of rows) {
        const value = row.v[column.key];
        if (typeof value !== 'number') { path += ' '; continue; }
        path += `${path === '' || path.endsWith(' ') ? 'M' : 'L'}${x(row.t).toFixed(1)},${y(value).toFixed(1)}`;
      }
      const card = state.cards.get(column.key.split('#')[0]);
      const color = card ? getComputedStyle(card.root).getPropertyValue('--sensor').trim() : '';
      const series = [svg('path', { class: 'series', d: path.trim(), 'stroke-width': 2 })];
      if (rows.length === 1) {
        series.push(svg('circle', { class: 'point', cx: x(rows[0].t), cy: y(values[0] ?? low), r: 3 }));
      }
      for (const node of series) {
        if (color) node.style.setProperty('--series', color);
        chart.append(node);
      }
    });
    const axis = columns.length * panelHeight + 14;
    chart.append(svg('text', { x: left, y: axis }, timeText(first)));
    chart.append(svg('text', { x: width - right, y: axis, 'text-anchor': 'end' }, timeText(last)));
  }

  function handle(message) {
    if (message.type === 'texts') {
      applyTexts(message);
      rebuildTable();
      scheduleChart();
    } else if (message.type === 'live') {
      applyLive(message.sensors);
    } else if (message.type === 'rows') {
      applyRows(message);
    }
  }

  function connect() {
    const url = new URL('live', location.href);
    url.protocol = location.protocol === 'https:' ? 'wss:' : 'ws:';
    const socket = new WebSocket(url.href);
    socket.addEventListener('open', () => { element('connection').hidden = true; });
    socket.addEventListener('message', (event) => {
      let message;
      try {
        message = JSON.parse(event.data);
      } catch (error) {
        return;
      }
      handle(message);
    });
    socket.addEventListener('close', () => {
      element('connection').hidden = state.texts === null;
      setTimeout(connect, 2000);
    });
  }

  window.addEventListener('resize', scheduleChart);
  // The chart's lines take the colours of the viewer's brightness.
  matchMedia('(prefers-color-scheme: dark)').addEventListener('change', scheduleChart);
  connect();
})();
