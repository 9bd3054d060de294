#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <chrono>

#include "app/program.h"
#include "app/smsmain.h"
#include "settings/options.h"
#include "support/program_fixture.h"

// Starts the program to send by e-mail to number through UMC, from "ivan@ua"
// under the subject "Hi", which leave 147 characters a part; the mail
// server's time limits short, for servers that hang.
inline TfmMain& startEmailSend(ProgramFixture& fixture, const QString& number) {
    fixture.start();
    TfmMain& main = *fixture.program->fmMain();
    main.setSmtpTimeouts({std::chrono::seconds(2), std::chrono::milliseconds(300)});
    TfmOptions& options = *fixture.program->fmOptions();
    options.ensureControls();
    options.edOt->setText(QStringLiteral("ivan@ua"));
    main.edTel->setText(number);
    main.cbProvide->setCurrentIndex(main.cbProvide->findText(QStringLiteral("UMC")));
    main.edSabject->setText(QStringLiteral("Hi"));
    return main;
}
