#include "settings/provider.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "gates/logic/provider_settings.h"
#include "settings/field_row.h"
#include "translations/translations.h"
#include "ui/controls.h"
#include "ui/kept_password.h"
#include "ui/look.h"
#include "ui/win_text.h"

namespace {

namespace own = gates::provider_settings;

void setText(Settings& settings, const OwnSetting& setting, const QString& text) {
    setOwnText(settings, setting, toWin(text));
}

}  // namespace

TfmProvider::TfmProvider(const Settings& stored, QWidget* owner)
    : GateDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint),
      catalogue_(gates::usedProviders()) {
    copyOwnValues(own::kAll, stored, held_);
    setObjectName(QStringLiteral("fmProvider"));
    setWindowTitle(tr("Настройка провайдера"));
    setFixedSize(331, 305);
    setFont(controls::dialogFont());
    look::paintWindow(this);
}

TfmProvider::~TfmProvider() = default;

void TfmProvider::buildControls() {
    Label1 = fieldRow::label(this, "Label1", tr("Провайдер"), 16);
    cbProvider = controls::named(new QComboBox(this), "cbProvider");
    cbProvider->setGeometry(144, 16, fieldRow::kWideBox, 21);
    for (const auto& provider : catalogue_->providers) {
        cbProvider->addItem(QString::fromStdString(provider.title),
                            QString::fromStdString(provider.name));
    }
    const QString stored = fromWin(ownText(held_, own::kName));
    if (!stored.isEmpty() && cbProvider->findData(stored) < 0) {
        // A provider whose description is gone stays chosen, by its name.
        cbProvider->addItem(stored, stored);
    }
    cbProvider->setCurrentIndex(cbProvider->findData(stored));

    // Until a provider is chosen; then they are its description's.
    lbServer = fieldRow::label(this, "lbServer", tr("Адрес сервера"), 48);
    edServer = fieldRow::box(this, "edServer", fieldRow::kWideBox, 48);
    lbAccount = fieldRow::label(this, "lbAccount", tr("Имя пользователя"), 80);
    edAccount = fieldRow::box(this, "edAccount", fieldRow::kWideBox, 80);
    lbToken = fieldRow::label(this, "lbToken", tr("Пароль или ключ"), 112);
    std::tie(edToken, lbTokenNotice, keptToken_) = fieldRow::passwordRow(this, 112);
    lbSender = fieldRow::label(this, "lbSender", tr("Отправитель"), 160);
    edSender = fieldRow::box(this, "edSender", fieldRow::kWideBox, 160);
    lbCaFile = fieldRow::label(this, "lbCaFile", tr("Файл сертификатов"), 192);
    edCaFile = fieldRow::box(this, "edCaFile", fieldRow::kWideBox, 192);
    edCaFile->setToolTip(
        tr("Для адреса https: сертификаты удостоверяющих центров (PEM), которым "
           "доверять помимо системных; можно не указывать"));
    lbPlainHttp = controls::whiteLabel(
        this, "lbPlainHttp",
        tr("Адрес http://: пароль и сообщения уйдут на сервер незашифрованными. "
           "Используйте его только в своей сети"),
        QRect(16, 218, 299, 42));
    lbPlainHttp->setWordWrap(true);

    SpeedButton1 = controls::flatButton(this, "SpeedButton1", QStringLiteral("Ok"), QIcon(),
                                        QRect(48, 264, 113, 30));
    SpeedButton2 =
        controls::flatButton(this, "SpeedButton2", tr("Отмена"), QIcon(), QRect(168, 264, 113, 30));

    controls::tieLabel(Label1, cbProvider);
    controls::tieLabel(lbServer, edServer);
    controls::tieLabel(lbAccount, edAccount);
    controls::tieLabel(lbToken, edToken);
    controls::tieLabel(lbSender, edSender);
    controls::tieLabel(lbCaFile, edCaFile);
    setTabOrder(cbProvider, edServer);
    setTabOrder(edServer, edAccount);
    setTabOrder(edAccount, edToken);
    setTabOrder(edToken, edSender);
    setTabOrder(edSender, edCaFile);
    setTabOrder(edCaFile, SpeedButton1);
    setTabOrder(SpeedButton1, SpeedButton2);
    setKeyButtons(SpeedButton1, SpeedButton2);

    connect(SpeedButton1, &QToolButton::clicked, this, &TfmProvider::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfmProvider::SpeedButton2Click);
    connect(cbProvider, &QComboBox::currentIndexChanged, this, &TfmProvider::showFields);
    connect(edServer, &QLineEdit::textChanged, this, &TfmProvider::showFields);

    edServer->setText(fromWin(ownText(held_, own::kServer)));
    edAccount->setText(fromWin(ownText(held_, own::kAccount)));
    edToken->setText(fromWin(ownText(held_, own::kToken)));
    edSender->setText(fromWin(ownText(held_, own::kSender)));
    edCaFile->setText(fromWin(ownText(held_, own::kCaFile)));
    keptToken_->setBlob(ownValue(held_, own::kToken).kept);
    // The controls hold them now; no second copy of the token.
    held_ = {};
    showFields();
}

const gates::ProviderDescription* TfmProvider::chosen() const {
    return catalogue_->find(cbProvider->currentData().toString().toStdString());
}

void TfmProvider::showFields() {
    const gates::ProviderDescription* provider = chosen();
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {lbServer, edServer}, {lbAccount, edAccount}, {lbToken, edToken}, {lbSender, edSender}};
    for (gates::ProviderSlot slot : gates::kProviderSlots) {
        const auto [label, box] = rows[static_cast<std::size_t>(slot)];
        const auto* field = provider ? &provider->field(slot) : nullptr;
        const bool shown = field && field->has_value();
        label->setVisible(shown);
        box->setVisible(shown);
        if (shown) {
            label->setText(translations::message((*field)->caption));
            box->setAccessibleName(label->text());
            box->setPlaceholderText(QString::fromStdString((*field)->example));
        }
    }
    lbPlainHttp->setVisible(
        provider && provider->plainHttp && edServer->isVisible() &&
        edServer->text().trimmed().startsWith(QStringLiteral("http://"), Qt::CaseInsensitive));
}

void TfmProvider::collect(Settings& settings) const {
    if (!controlsBuilt()) {
        copyOwnValues(own::kAll, held_, settings);
        return;
    }
    settings.own[own::kName.name].text = toWin(cbProvider->currentData().toString());
    setText(settings, own::kServer, edServer->text());
    setText(settings, own::kAccount, edAccount->text());
    setText(settings, own::kToken, edToken->text());
    settings.own[own::kToken.name].kept = keptToken_->blob();
    setText(settings, own::kSender, edSender->text());
    setText(settings, own::kCaFile, edCaFile->text());
}

void TfmProvider::FormShow() {
    snapshot_ = {cbProvider->currentIndex(), edServer->text(), edAccount->text(), edToken->text(),
                 edSender->text(),           edCaFile->text()};
    keptToken_->forgetEdits();
}

void TfmProvider::SpeedButton1Click() {
    accept();
}

void TfmProvider::SpeedButton2Click() {
    cbProvider->setCurrentIndex(snapshot_.provider);
    edServer->setText(snapshot_.server);
    edAccount->setText(snapshot_.account);
    edToken->setText(snapshot_.token);
    edSender->setText(snapshot_.sender);
    edCaFile->setText(snapshot_.caFile);
    keptToken_->forgetEdits();
    reject();
}
