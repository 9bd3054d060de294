#pragma once

#include <QDialog>

struct Session;
struct Settings;

// "Настройка прокси": the HTTP proxy of the web gates.
class TfmProxy : public QDialog {
    Q_OBJECT
public:
    TfmProxy(Session& session, QWidget* owner);

    // The live values that this dialog holds.
    void collect(Settings& settings) const;
};
