#include "app/program.h"

#include "about/about.h"
#include "app/smsmain.h"
#include "phonebook/addphone.h"
#include "phonebook/phonbook.h"
#include "phonebook/searchphone.h"
#include "settings/options.h"
#include "settings/proxy.h"

Program::Program(Session& session) {
    Forms& forms = session.forms;
    fmMain_ = std::make_unique<TfmMain>(session);
    forms.fmMain = fmMain_.get();
    fmAbout_ = std::make_unique<TfmAbout>(session, forms.fmMain);
    forms.fmAbout = fmAbout_.get();
    fmOptions_ = std::make_unique<TfmOptions>(session, forms.fmMain);
    forms.fmOptions = fmOptions_.get();
    fmAdd_ = std::make_unique<TfmAdd>(session, forms.fmMain);
    forms.fmAdd = fmAdd_.get();
    fmSearch_ = std::make_unique<TfmSearch>(session, forms.fmMain);
    forms.fmSearch = fmSearch_.get();
    fmPBook_ = std::make_unique<TfmPBook>(session, forms.fmMain);
    forms.fmPBook = fmPBook_.get();
    fmProxy_ = std::make_unique<TfmProxy>(session, forms.fmMain);
    forms.fmProxy = fmProxy_.get();
}

Program::~Program() = default;
