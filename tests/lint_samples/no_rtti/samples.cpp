// Asks the release build cannot answer; the check must report this file.
#include <QLabel>

void sample(QWidget* w) {
    // dynamic_cast in a comment is not read, nor "typeid" in a text.
    const char* text = "dynamic_cast";
    (void)text;
    if (auto* label = dynamic_cast<QLabel*>(w))
        label->clear();
}
