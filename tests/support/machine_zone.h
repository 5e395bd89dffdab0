#pragma once
// The machine's time zone (TZ) set for as long as this lives, then given back as it was: tests
// show that a screen reads the branch's zone, never the machine's.

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

class MachineZone {
public:
    explicit MachineZone(const char* zone) : _old(qgetenv("TZ")), _had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~MachineZone() {
        if (_had)
            qputenv("TZ", _old);
        else
            qunsetenv("TZ");
        tzset();
    }
    MachineZone(const MachineZone&) = delete;
    MachineZone& operator=(const MachineZone&) = delete;

private:
    QByteArray _old;
    bool _had;
};
