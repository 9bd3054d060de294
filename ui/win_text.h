#pragma once

#include <QString>
#include <string>

class QLineEdit;
class QComboBox;
class QPlainTextEdit;

// The boundary between the controls' Unicode and the plain layer's
// Windows-1251 bytes.
QString fromWin(const std::string& bytes);
std::string toWin(const QString& text);
// The program's own UTF-8 texts.
inline QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// A character that Windows-1251 cannot hold becomes "?" in the control at
// once, as in a single-byte edit box: the boxes of values stored in the code page.
void keepCp1251(QLineEdit* edit);
void keepCp1251(QComboBox* box);

// The editor's UTF-8 text with CR LF line breaks, and back.
std::string editorText(const QPlainTextEdit* editor);
void setEditorText(QPlainTextEdit* editor, const std::string& text);
