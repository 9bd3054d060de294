#pragma once

#include <QDialog>

class TFlame;
struct Session;

// "О программе": the title picture over an animated fire. Created at
// start-up and only hidden between showings, so the fire burns all the run
// (unseen, without waking the program: see TFlame).
class TfmAbout : public QDialog {
    Q_OBJECT
public:
    TfmAbout(Session& session, QWidget* owner);

    TFlame* Flame1;

public slots:
    void Flame1Click();

protected:
    void showEvent(QShowEvent* event) override;
};
