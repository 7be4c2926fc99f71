/*
 * Hands the class view its data as JSON in steps. Table rows and columns count as sent by number,
 * the live readings by comparing their JSON with the last one sent. A language change and the
 * recorder's emptying raise the same flag, which makes next() send the whole table again.
 */
#include "ui/features/class_view/logic/class_view_source.h"

#include <vector>

#include "data/data_recorder.h"
#include "data/sensor_repository.h"
#include "l10n/app_texts.h"
#include "ui/features/class_view/logic/class_view_json.h"

namespace quorvel {

ClassViewSource::ClassViewSource(const SensorRepository& repository, DataRecorder& recorder)
    : repository_(repository), recorder_(recorder), clearing_(recorder.addListener([this] {
          // Remembers an emptying that falls between two calls of next(), which counts alone can
          // miss: with 5 rows sent, then a clear and 6 new rows, 6 < 5 is false and only the flag
          // forces the reset.
          if (recorder_.isEmpty()) {
              cleared_ = true;
          }
      })) {}

std::optional<ClassViewUpdate> ClassViewSource::next(const AppTexts& l10n,
                                                     const ClassViewPalettes& palettes) {
    ClassViewUpdate update;
    bool changed = false;
    const auto& records = recorder_.records();
    // The labels of the rows' columns are in the interface language.
    if (language_ != l10n.languageCode) {
        language_ = l10n.languageCode;
        update.texts = classViewTextsJson(l10n);
        cleared_ = true;
        changed = true;
    }
    if (cleared_ || records.size() < rowsSent_) {
        cleared_ = false;
        update.resetRows = true;
        rowsSent_ = 0;
        columnsSent_ = 0;
        changed = true;
    }
    const auto& columns = recorder_.columns();
    if (columns.size() != columnsSent_ || update.resetRows) {
        update.columns = classViewColumnsJson(columns, l10n);
        columnsSent_ = columns.size();
        changed = true;
    }
    for (std::size_t i = rowsSent_; i < records.size(); ++i) {
        update.rows.push_back(classViewRowJson(records[i]));
        changed = true;
    }
    rowsSent_ = records.size();
    std::string live = classViewLiveJson(repository_.sensors(), l10n, palettes);
    if (live != live_) {
        // Copied before the move below, which leaves `live` without a dependable value.
        live_ = live;
        update.live = std::move(live);
        changed = true;
    }
    if (!changed) {
        return std::nullopt;
    }
    return update;
}

}  // namespace quorvel
