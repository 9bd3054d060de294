#pragma once

#include <QDialog>

struct Session;

class TfmAdd : public QDialog {
    Q_OBJECT
public:
    TfmAdd(Session& session, QWidget* owner);
};
