#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QTimer>
#include <memory>

#include "base/event_loop.h"
#include "data/transport/demo_sensor.h"
#include "data/transport/demo_spec.h"

namespace quorvel {

// One simulated sensor served as a Bluetooth LE peripheral through BlueZ's D-Bus API: a GATT
// application with the sensor service (MEASUREMENT notifies, CONTROL is written and notifies) and
// an advertisement with the device's name and the service UUID. Each central that enables the
// notifications gets a fresh DemoSensor, whose frames are cut to the link's MTU.
class GattPeripheral final : public QDBusVirtualObject {
public:
    GattPeripheral(EventLoop& loop, DemoSpec spec, QString adapterPath);
    ~GattPeripheral() override;

    GattPeripheral(const GattPeripheral&) = delete;
    GattPeripheral& operator=(const GattPeripheral&) = delete;

    // Exports the objects and registers them with bluetoothd. Returns false (with a message on
    // stderr) when the adapter or the system bus is unusable.
    bool start();
    // Drops the connected centrals and withdraws the service and the advertisement.
    void shutDown();

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;
    QString introspect(const QString& path) const override;

private:
    void handleCharacteristic(const QDBusMessage& message, bool isMeasurement);
    QVariantMap propertiesOf(const QString& path) const;
    void setAdapterProperty(const QString& name, const QVariant& value);
    void registerAdvertisement();
    void startNotifying(bool isMeasurement);
    void stopNotifying(bool isMeasurement);
    void notify(const QString& path, const DemoSensor::Bytes& bytes);
    void disconnectCentrals();

    EventLoop& loop_;
    DemoSpec spec_;
    QString adapterPath_;
    QDBusConnection bus_;
    std::shared_ptr<DemoSensor> device_;
    int maxFramePayload_;
    bool measurementNotifying_ = false;
    bool controlNotifying_ = false;
    QTimer advertisementRefresh_;
};

}  // namespace quorvel
