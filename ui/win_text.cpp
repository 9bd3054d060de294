#include "ui/win_text.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <functional>

#include "common/cp1251.h"

namespace {

bool needsMending(const QString& text) {
    for (QChar c : text) {
        if (!cp1251::canEncode(c.unicode())) {
            return true;
        }
    }
    return false;
}

QString mended(const QString& text) {
    return fromWin(toWin(text));
}

}  // namespace

QString fromWin(const std::string& bytes) {
    std::u16string text = cp1251::decode(bytes);
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

std::string toWin(const QString& text) {
    return cp1251::encode(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}

namespace {

// How mended text goes into one kind of box, as the user's own input would.
struct BoxInput {
    // Typed text joins the typing around it in one undo step; pasted text is
    // an undo step of its own.
    std::function<void(const QString&)> insert;
    std::function<void(const QString&)> insertPasted;
    std::function<void()> paste;
    std::function<QMenu*()> menu;
    std::function<bool()> readOnly;
};

// Mends what is about to be typed, composed or pasted into a box, so that
// the input and its mending are one step of the box's undo history.
class Cp1251Input : public QObject {
public:
    Cp1251Input(QWidget* box, BoxInput input) : QObject(box), input_(std::move(input)) {
        box->installEventFilter(this);
        // A scroll area gets its mouse and menu events through its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
            area->viewport()->installEventFilter(this);
        }
    }

protected:
    // Only input is looked at: other events also come while the box is being destroyed.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                return !input_.readOnly() && keyPress(static_cast<QKeyEvent*>(event));
            case QEvent::InputMethod:
                return !input_.readOnly() && inputMethod(static_cast<QInputMethodEvent*>(event));
            case QEvent::ContextMenu:
                return !input_.readOnly() && contextMenu(static_cast<QContextMenuEvent*>(event));
            case QEvent::MouseButtonRelease:
                return !input_.readOnly() &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                       QGuiApplication::clipboard()->supportsSelection() &&
                       pasteMended(QClipboard::Selection);
            default:
                return false;
        }
    }

private:
    bool keyPress(QKeyEvent* key) {
        if (key->matches(QKeySequence::Paste)) {
            return pasteMended(QClipboard::Clipboard);
        }
        if (!needsMending(key->text())) {
            return false;
        }
        input_.insert(mended(key->text()));
        return true;
    }

    bool inputMethod(QInputMethodEvent* input) {
        if (!needsMending(input->commitString())) {
            return false;
        }
        QInputMethodEvent fixed(input->preeditString(), input->attributes());
        fixed.setCommitString(mended(input->commitString()), input->replacementStart(),
                              input->replacementLength());
        QCoreApplication::sendEvent(parent(), &fixed);
        return true;
    }

    bool contextMenu(QContextMenuEvent* event) {
        QMenu* menu = input_.menu();
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste")) {
                QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
                QObject::connect(action, &QAction::triggered, this, [this] {
                    if (!pasteMended(QClipboard::Clipboard)) {
                        input_.paste();
                    }
                });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    // False when the clipboard needs no mending: the box pastes as usual.
    bool pasteMended(QClipboard::Mode mode) {
        const QString text = QGuiApplication::clipboard()->text(mode);
        if (!needsMending(text)) {
            return false;
        }
        input_.insertPasted(mended(text));
        return true;
    }

    BoxInput input_;
};

// The editor's text with every line break as LF. Unlike toPlainText it keeps
// a no-break space as it is.
QString rawText(const QPlainTextEdit* editor) {
    QString text = editor->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = QLatin1Char('\n');
        }
    }
    return text;
}

// A line edit ends its undo step when the caret moves, and offers no other
// way to end one: a step of the caret and back ends it as its own paste does.
void endUndoStep(QLineEdit* edit) {
    if (edit->text().isEmpty() || edit->hasSelectedText()) {
        return;
    }
    const int caret = edit->cursorPosition();
    edit->setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    edit->setCursorPosition(caret);
}

void insertPasted(QLineEdit* edit, const QString& text) {
    // Replacing a selection ends the step before by itself.
    endUndoStep(edit);
    edit->insert(text);
    endUndoStep(edit);
}

}  // namespace

void keepCp1251(QLineEdit* edit) {
    new Cp1251Input(
        edit, {[edit](const QString& text) { edit->insert(text); },
               [edit](const QString& text) { insertPasted(edit, text); }, [edit] { edit->paste(); },
               [edit] { return edit->createStandardContextMenu(); },
               [edit] { return edit->isReadOnly(); }});
    // Whatever comes in another way (a drop, a program's own text) is mended
    // after the change, at the cost of the box's undo history.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        if (needsMending(text)) {
            int caret = edit->cursorPosition();
            edit->setText(mended(text));
            edit->setCursorPosition(caret);
        }
    });
}

void keepCp1251(QComboBox* box) {
    if (box->lineEdit()) {
        keepCp1251(box->lineEdit());
    }
}

std::string editorText(const QPlainTextEdit* editor) {
    QString text = rawText(editor);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

void setEditorText(QPlainTextEdit* editor, const std::string& text) {
    QString plain = QString::fromStdString(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    editor->setPlainText(plain);
}
