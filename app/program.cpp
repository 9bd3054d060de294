#include "app/program.h"

#include <QLineEdit>
#include <csignal>

#include "about/about.h"
#include "app/logic/required_files.h"
#include "app/smsmain.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/provider_catalogue.h"
#include "journal/journal_window.h"
#include "phonebook/addphone.h"
#include "phonebook/phonbook.h"
#include "phonebook/searchphone.h"
#include "platform/quit_on_signal.h"
#include "settings/gate_dialogs.h"
#include "settings/options.h"
#include "settings/proxy.h"
#include "settings/smtp.h"
#include "ui/accessible_text_boxes.h"
#include "ui/context_menu_key.h"
#include "ui/focus_marks.h"
#include "ui/high_contrast.h"
#include "ui/look.h"
#include "ui/message_box_reporter.h"

Program::Program(Session& session) {
    // Before any window: each box's interface is made once, when first asked for.
    installAccessibleTexts();
    ContextMenuKey::install();
    installFocusMarks();
    // The windows are still created after a failed check; the program ends before its
    // message loop, so that nothing is written.
    session.endRequested = !checkRequiredDataFiles(session.data, session.reporter);
    // Before the provider gate's dialog, which lists them.
    auto providers = std::make_shared<gates::ProviderCatalogue>(
        gates::loadProviders(session.data.shippedFolder(), session.data.userFolder()));
    gates::useProviders(providers);
    // Read once; every window takes its values from it.
    settings_io::Stored stored = settings_io::read(session.settingsStore.open(), session.passwords,
                                                   gates::ownSettings(session.gates));
    if (!stored.settings.HighContrast.chosen) {
        stored.settings.HighContrast = session.desktopHighContrast();
    }
    fmMain_ = std::make_unique<TfmMain>(session, stored);
    TfmMain* main = fmMain_.get();
    fmAbout_ = new TfmAbout(session, main);
    fmOptions_ = new TfmOptions(session, stored.settings, main);
    fmOptions_->setGate(main->gate());
    fmAdd_ = new TfmAdd(main);
    fmSearch_ = new TfmSearch(main);
    fmPBook_ = new TfmPBook(session, main);
    fmPBook_->setDialogs({fmAdd_, fmSearch_});
    // One dialog for the rows that name the same.
    for (const NamedDialog& named : namedDialogs(session.gates, gateDialogTable(session))) {
        GateDialog* made = named.form->make(session, stored.settings, main);
        fmOptions_->setGateDialog(named.form->dialog, made);
        for (const auto& row : session.gates) {
            if (row.dialog && std::string_view(row.dialog) == named.form->dialog) {
                gateDialogs_.push_back({row.name, made});
            }
        }
    }
    fmJournal_ = new TfmJournal(session, main);
    main->setDialogs({fmOptions_, fmAbout_, fmPBook_, fmJournal_});
    if (!session.endRequested) {
        main->openJournal();
    }
    // The dialogs fit theirs when first shown.
    look::fitCaptions(main);
    high_contrast::apply(static_cast<bool>(stored.settings.HighContrast));
    // Told once, when every window has taken its part of the settings; a run that
    // ends at once writes nothing, so it tells nothing of them.
    if (std::string notice = session.settingsStore.unreadNotice();
        !notice.empty() && !session.endRequested) {
        session.reporter.report({Reporter::Icon::Warning, false, Reporter::kErrorTitle, notice});
    }
    if (providers->problem && !session.endRequested) {
        session.reporter.report(
            {Reporter::Icon::Warning, false, Reporter::kErrorTitle, *providers->problem});
    }

    QObject::connect(fmPBook_, &TfmPBook::numberPicked, main->edTel, &QLineEdit::setText);
    QObject::connect(fmPBook_, &TfmPBook::numbersChosen, main, &TfmMain::numbersChosen);
    QObject::connect(fmJournal_, &TfmJournal::editorAsked, main, &TfmMain::toEditor);
    QObject::connect(fmJournal_, &TfmJournal::restAsked, main, &TfmMain::sendRest);
    QObject::connect(fmJournal_, &TfmJournal::batchRestAsked, main, &TfmMain::sendBatchRest);
    QObject::connect(fmOptions_, &TfmOptions::contrastChanged, &high_contrast::apply);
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

template <typename Dialog>
Dialog* Program::firstDialog() const {
    for (const auto& [gate, dialog] : gateDialogs_) {
        if (auto* found = qobject_cast<Dialog*>(dialog)) {
            return found;
        }
    }
    return nullptr;
}

TfmProxy* Program::fmProxy() const {
    return firstDialog<TfmProxy>();
}

TfmSmtp* Program::fmSmtp() const {
    return firstDialog<TfmSmtp>();
}

GateDialog* Program::gateDialog(std::string_view gate) const {
    for (const auto& [name, dialog] : gateDialogs_) {
        if (name == gate) {
            return dialog;
        }
    }
    return nullptr;
}

void Program::endOnSignals(MessageBoxReporter& reporter) {
    TfmMain* main = fmMain_.get();
    onSignals(main, {SIGTERM, SIGHUP, SIGINT}, [main, &reporter] {
        reporter.setUnattended();
        main->endRun();
    });
}
