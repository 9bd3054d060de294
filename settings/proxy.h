#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QToolButton;
struct Session;
struct Settings;

// "Настройка прокси": the HTTP proxy of the web gates. Its boxes hold the
// live values; only "Отмена" puts back those of the moment it was shown.
class TfmProxy : public QDialog {
    Q_OBJECT
public:
    TfmProxy(Session& session, QWidget* owner);

    // The live values that this dialog holds.
    void collect(Settings& settings) const;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* edProxy;
    QLineEdit* edPort;
    QLineEdit* edUser;
    QLineEdit* edPassword;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

public slots:
    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();

    Session& session_;
    struct Snapshot {
        QString proxy;
        QString port;
        QString user;
        QString password;
    } snapshot_;
};
