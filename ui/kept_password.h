#pragma once

#include <QObject>
#include <optional>
#include <string>

class QDialog;
class QLabel;
class QLineEdit;

// The password box of a dialog whose stored password this run could not
// open (its key out of reach): that sealed blob is kept, to be written back
// as it was, until the user confirms a password typed in the box with "Ok"
// or the close box (an emptied box counts). A notice shows meanwhile.
class KeptPassword : public QObject {
public:
    KeptPassword(QDialog* dialog, QLineEdit* box, QLabel* notice);

    void setBlob(std::optional<std::string> blob);
    const std::optional<std::string>& blob() const { return blob_; }
    // At each showing, and when "Отмена" puts the box back.
    void forgetEdits() { edited_ = false; }

private:
    void confirm();

    QLabel* notice_;
    std::optional<std::string> blob_;
    bool edited_ = false;
};
