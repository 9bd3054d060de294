#pragma once

#include <QDialog>
#include <string>
#include <vector>

struct Session;
struct Settings;

// "Настройки": the gate, the SMTP host, the own address and the switches.
class TfmOptions : public QDialog {
    Q_OBJECT
public:
    TfmOptions(Session& session, QWidget* owner);

    // The live values that this dialog holds.
    void collect(Settings& settings) const;
    // The SMTP host list, sorted.
    std::vector<std::string> hostList() const;

private:
    Session& session_;
};
