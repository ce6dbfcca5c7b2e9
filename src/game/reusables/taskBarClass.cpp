/*
 * Fills the rows, drops the panel in and arms its button only on landing, so a press during the
 * fall does not start the closing movement against it.
 */
#include "game/reusables/taskBarClass.h"

#include "game/reusables/ui/Animations.h"
#include "game/rules/TaskRules.h"

namespace zest {
namespace {

constexpr int kRows = 3;
constexpr int kCurrentRowFrame = 2;
constexpr double kAboveTheStage = -600;

}  // namespace

taskBarClass::taskBarClass(VarClass& vars) : Component(vars) {
    fillRows();
    fadeIn(_dimmer);
    _panel.setY(kAboveTheStage);
    const auto armClose = [this] { _buttons.arm(_panel["btX"], [this] { close(); }); };
    tween(_panel, {.y = 0}, 1s, {.ease = Ease::Bounce, .onEnd = armClose});
}

void taskBarClass::fillRows() {
    const std::vector<Task> tasks = saved().tasks();
    // The smaller number keeps `tasks[i]` within the list: with `nrTask` at 5 but two tasks, two
    // rows show and the third is hidden. Only the first row carries progress; the others start
    // from 0.
    const int shown = std::min(saved().nrTask.get(), static_cast<int>(tasks.size()));
    for (int i = 0; i < kRows; ++i) {
        Clip& row = _panel.child("task_", i);
        row.setVisible(i < shown);
        if (i < shown) row["txtTask"].setText(taskLine(tasks[i], i == 0 ? saved().nrTaskComplete.get() : 0));
    }
    _panel["task_0"].showFrame(kCurrentRowFrame);
}

void taskBarClass::close() {
    tween(_dimmer, {.alpha = 0}, 0.5s);
    tween(_panel, {.y = kAboveTheStage}, 0.5s, {.onEnd = [this] { dispatch(kCloseTask); }});
}

}  // namespace zest
