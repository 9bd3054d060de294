#pragma once

#include <QDialog>

struct Session;

class TfmSearch : public QDialog {
    Q_OBJECT
public:
    TfmSearch(Session& session, QWidget* owner);
};
