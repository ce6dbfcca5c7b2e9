/*
 * Opens a library clip on the system layer, fades it in, and wraps each answer so that the dialog
 * is removed before the answer runs.
 */
#include "platform/local/LocalDialog.h"

#include "engine/Runtime.h"

namespace zest {

LocalDialog& LocalDialog::open(Runtime& runtime, std::string_view libraryName) {
    auto& dialog = runtime.systemLayer().add<LocalDialog>(runtime, libraryName);
    dialog.setAlpha(0);
    dialog.tween(dialog, {.alpha = 1}, 200ms);
    return dialog;
}

void LocalDialog::answerOnClick(std::string_view button, Action answer) {
    on((*this)[button], kClick, closing(std::move(answer)));
}

void LocalDialog::answerOnClickOrBack(std::string_view button, Action answer) {
    // The back key gets a copy of the answer, because the button's handler takes the original on
    // the next line.
    on(*this, kBack, closing(answer));
    answerOnClick(button, std::move(answer));
}

Action LocalDialog::closing(Action answer) {
    return [this, answer = std::move(answer)] {
        remove();
        answer();
    };
}

}  // namespace zest
