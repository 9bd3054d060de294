#include "app/program.h"

#include "about/about.h"
#include "app/smsmain.h"
#include "phonebook/addphone.h"
#include "phonebook/phonbook.h"
#include "phonebook/searchphone.h"
#include "settings/options.h"
#include "settings/proxy.h"
#include "ui/look.h"

Program::Program(Session& session) : fmMain_(std::make_unique<TfmMain>(session)) {
    TfmMain* main = fmMain_.get();
    fmAbout_ = new TfmAbout(session, main);
    fmOptions_ = new TfmOptions(session, main);
    fmOptions_->setGate(main->gate());
    // The phone book's windows are wired up with the phone book itself.
    new TfmAdd(session, main);
    new TfmSearch(session, main);
    new TfmPBook(session, main);
    fmProxy_ = new TfmProxy(session, main);
    fmOptions_->setProxy(fmProxy_);
    main->setDialogs({fmOptions_, fmAbout_});
    // The main window is the Qt parent of every dialog.
    look::fitCaptions(main);

    QObject::connect(fmOptions_, &TfmOptions::gateChosen, main, &TfmMain::setGate);
    QObject::connect(fmOptions_, &TfmOptions::trayModeChanged, main, [main](bool on) {
        if (on) {
            main->TrayModeOn();
        } else {
            main->TrayModeOff();
        }
    });
}

Program::~Program() = default;
