#include "ui/win_text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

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

void keepCp1251(QLineEdit* edit) {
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

void keepCp1251(QPlainTextEdit* editor) {
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [editor]() {
        QString text = editor->toPlainText();
        if (!needsMending(text)) {
            return;
        }
        // Replace in place, from the end so positions hold, keeping the caret
        // and the undo history.
        QTextCursor cursor(editor->document());
        cursor.beginEditBlock();
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            QChar c = text.at(i);
            if (c == QLatin1Char('\n') || cp1251::canEncode(c.unicode())) {
                continue;
            }
            qsizetype start =
                i > 0 && c.isLowSurrogate() && text.at(i - 1).isHighSurrogate() ? i - 1 : i;
            cursor.setPosition(static_cast<int>(start));
            cursor.setPosition(static_cast<int>(i + 1), QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral("?"));
            i = start;
        }
        cursor.endEditBlock();
    });
}

std::string editorText(const QPlainTextEdit* editor) {
    QString text = editor->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toWin(text);
}

void setEditorText(QPlainTextEdit* editor, const std::string& text) {
    QString plain = fromWin(text);
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    editor->setPlainText(plain);
}
