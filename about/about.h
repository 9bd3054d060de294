#pragma once

#include <QDialog>

struct Session;

// "О программе": the title picture over an animated fire.
class TfmAbout : public QDialog {
    Q_OBJECT
public:
    TfmAbout(Session& session, QWidget* owner);
};
