/*
 * The settings page on the console. `draw` counts components with settings and sets `state`, which
 * then chooses the keys and legend that `run` offers. `askAll` walks the parameters with an
 * `Asker`. The asker prints a header for each component, asks every parameter as its type needs,
 * and ends each component with a forward-or-redo prompt. A redo stops the walk, and `askAll`
 * starts it again from the first parameter of that component.
 */
#include "textui/TextDlgOptions.h"

#include <functional>
#include <iomanip>
#include <iostream>

#include "common/checked_pointer.h"
#include "components/KwComponent.h"
#include "components/Param.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

namespace {

// Short form of a message lookup by key.
const std::string& text(const char* key) { return Messages::getMessage(key); }

// The value a question offers: the setting's own value, else its default.
std::string currentValue(const Param& param) {
  if (param.isOwnSet()) return param.getStoredValue();
  return param.getHasDefault() ? param.getDefault() : std::string();
}

}  // namespace

// `state` is set only here, so `actionKeys` and `run` depend on `draw` having run first.
void TextDlgOptions::draw() {
  showHeader(text("options_page_hdr"));
  const int n = params->countComponentsWithParams();
  const int d = params->countComponentsWithAllParamsSet();
  std::cout << n << text("options_page_body1");
  // Zero defined is tested first, so a page with no components at all counts as `NONE_DEFINED`.
  // For example, n=5 and d=2 prints the partial message with 3.
  if (d == 0) {
    std::cout << text("options_page_body3");
    state = NONE_DEFINED;
  } else if (d == n) {
    std::cout << text("options_page_body4");
    state = ALL_DEFINED;
  } else {
    std::cout << (formatMessage("options_page_body2") % (n - d)).str();
    state = PARTLY_DEFINED;
  }
  std::cout << "\n" << text("wizard_legend_header") << "\n";
  switch (state) {
    case ALL_DEFINED:
      std::cout << text("wizard_legend_f_forward_skip_params") << "\n"
                << text("wizard_legend_r_redefine_params_all") << "\n";
      break;
    case NONE_DEFINED:
      std::cout << text("wizard_legend_f_forward_specify_params") << "\n";
      break;
    default:
      std::cout << text("wizard_legend_f_forward_specify_params") << "\n"
                << text("wizard_legend_u_specify_undefined_params") << "\n";
  }
  std::cout << text("wizard_legend_b_back") << "\n"
            << text("wizard_legend_q_quit") << "\n\n"
            << text("wizard_prompt_action");
}

// The last branch is reached only by a `state` other than the three shown.
std::string TextDlgOptions::actionKeys() const {
  switch (state) {
    case ALL_DEFINED:
      return "F/r/b/q";
    case NONE_DEFINED:
      return "F/b/q";
    case PARTLY_DEFINED:
      return "F/u/b/q";
    default:
      return "b/q";
  }
}

DialogResult TextDlgOptions::run() {
  draw();
  for (;;) {
    // The keys accepted here do not depend on the keys offered: 'R' is honoured only in
    // `ALL_DEFINED`, and 'U' asks every setting in `ALL_DEFINED` but only the undefined ones in
    // `PARTLY_DEFINED`; otherwise both fall through to the retry prompt.
    switch (readAnswer(actionKeys(), 'F').key) {
      case 'F':
      case 'N':
        if (state == ALL_DEFINED) return DIALOG_FORWARD;
        return askAll(false);
      case 'R':
        if (state == ALL_DEFINED) return askAll(false);
        break;
      case 'U':
        if (state == ALL_DEFINED) return askAll(false);
        if (state == PARTLY_DEFINED) return askAll(true);
        break;
      case 'B':
      case 'P':
        return DIALOG_BACK;
      case 'Q':
        return DIALOG_QUIT;
      default:
        break;
    }
    std::cout << text("wizard_prompt_action_retry");
  }
}

// Each pass resets the component and its count, and starts the walk at `asker.restart`. That is
// the first parameter of the component whose redo was chosen, so the renumbered headers begin at 1
// again. The loop ends on a walk that finishes without a redo, and the page then always goes
// forward.
DialogResult TextDlgOptions::askAll(bool onlyUndefined) {
  Asker asker(onlyUndefined);
  do {
    asker.stop = false;
    asker.component = nullptr;
    asker.count = 0;
    params->accept(asker, asker.restart, true);
  } while (asker.stop);
  return DIALOG_FORWARD;
}

// Components are grouped by the first owner of each parameter. When that owner changes, the
// previous component is finished first. A redo there sets `stop`, so the new component's header is
// never printed and later visits of this walk do nothing.
void TextDlgOptions::Asker::visit(const ParamPtr& param) {
  if (stop) return;
  if (onlyUndefined && param->isSet()) return;
  checked_pointer<KwComponent> owner(param->getComponents().empty() ? nullptr : param->getComponents().front());
  KwComponent* first = owner.operator->();
  if (first != component) {
    if (component) {
      finishComponent();
      if (stop) return;
    }
    ++count;
    component = first;
    // Records where a redo of this component must start.
    restart = param;
    std::cout << "\n\n" << count << ") Component: " << component->getText() << "\n\n";
  }
  askParam(param);
}

// Closes the last component, which `visit` only closes when a new one begins. Nothing is closed
// after a redo or when no parameter was asked.
void TextDlgOptions::Asker::end() {
  if (!stop && component) finishComponent();
}

void TextDlgOptions::Asker::finishComponent() {
  std::cout << (formatMessage("options_page_body5") % component->getText()).str() << "\n"
            << text("wizard_legend_header") << "\n"
            << text("wizard_legend_f_forward") << "\n"
            << text("wizard_legend_r_redefine_params_one") << "\n\n"
            << text("wizard_prompt_action");
  for (;;) {
    // 'R' only marks the redo; the walk itself is restarted by `askAll`.
    switch (readAnswer("F/r", 'F').key) {
      case 'F':
      case 'N':
        return;
      case 'R':
        stop = true;
        return;
      default:
        std::cout << text("wizard_prompt_action_retry");
    }
  }
}

void TextDlgOptions::Asker::askParam(const ParamPtr& param) {
  const std::string current = currentValue(*param);
  // Repeats the question until `setValue` accepts the answer, printing the parameter's error label
  // after each refusal.
  auto validated = [&](const std::function<std::string()>& ask) {
    for (;;) {
      if (param->setValue(ask())) return;
      std::cout << param->getErrorLabel() << "\n";
    }
  };
  if (auto* choice = dynamic_cast<ParamEnum*>(param.get())) {
    std::cout << param->getDescription() << "\n";
    const ParamEnum::choices_t& choices = choice->getChoices();
    if (choices.empty()) {
      // Nothing can be chosen: nothing is stored and the walk goes on.
      std::cout << param->getName() << ": -\n\n";
      return;
    }
    // When no choice matches the current value, the first choice is marked, so an empty answer
    // (taken as 'F') stores it.
    size_t marked = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
      const bool isCurrent = choices[i].first == current;
      if (isCurrent) marked = i;
      std::cout << std::setw(2) << i + 1 << ". (" << (isCurrent ? '*' : ' ') << ") " << choices[i].second << "\n";
    }
    std::cout << text("wizard_prompt_number");
    // For example, 3 choices give the keys "1-3"; a single choice gives "1".
    const std::string keys = choices.size() == 1 ? std::string("1") : "1-" + std::to_string(choices.size());
    for (;;) {
      const Answer answer = readAnswer(keys, 'F');
      // Numbers outside 1 to the number of choices, and any key other than 'F', print the retry
      // prompt.
      if (answer.isNumber && answer.number >= 1 && static_cast<size_t>(answer.number) <= choices.size()) {
        param->setValue(choices[answer.number - 1].first);
        break;
      }
      if (!answer.isNumber && answer.key == 'F') {
        param->setValue(choices[marked].first);
        break;
      }
      std::cout << text("wizard_prompt_number_retry");
    }
  } else if (dynamic_cast<ParamBool*>(param.get())) {
    std::cout << param->getDescription() << "\n";
    // Stored booleans are shown as yes or no; any other stored text is shown as it is.
    const std::string shown = current == "true" ? "yes" : current == "false" ? "no" : current;
    validated([&] { return askString(param->getName(), shown); });
  } else if (dynamic_cast<SubParams*>(param.get())) {
    // A group of settings only prints a heading; no value is asked or stored.
    std::cout << "\n --- " << param->getDescription() << " ---\n";
  } else if (dynamic_cast<ParamPassword*>(param.get())) {
    std::cout << param->getDescription() << "\n";
    validated([&] { return askPassword(param->getName(), current); });
  } else if (dynamic_cast<ParamStatic*>(param.get())) {
    // A static setting is not asked: its default, or an empty text, is shown and stored.
    const std::string value = param->getHasDefault() ? param->getDefault() : std::string();
    std::cout << param->getDescription() << "\n" << param->getName() << ": " << value << "\n";
    param->setValue(value);
  } else if (dynamic_cast<ParamHidden*>(param.get())) {
    // A hidden setting stores its default without printing anything, including the blank line at
    // the end.
    if (param->getHasDefault()) param->setValue(param->getDefault());
    return;
  } else {
    std::cout << param->getDescription() << "\n";
    validated([&] { return askString(param->getName(), current); });
  }
  std::cout << "\n";
}
