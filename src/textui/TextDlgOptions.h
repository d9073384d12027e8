#pragma once
// The component settings page on the console: how many components need
// settings and how many are still undefined; then, on request, question
// passes over the settings with an asker that asks each one as its type needs
// and lets the user redo the component just finished.

#include <cstdint>
#include <memory>
#include <string>

#include "components/ParamManager.h"
#include "textui/DlgOptions.h"
#include "textui/TextDialog.h"

class KwComponent;

class TextDlgOptions : public DlgOptions, public TextDialog {
 public:
  // state: 0 every component's settings are set, 1 none are, 2 some are.
  enum State : int32_t { ALL_DEFINED = 0, NONE_DEFINED = 1, PARTLY_DEFINED = 2 };

  class Asker : public ParamManager::Visitor, public TextDialog {
   public:
    explicit Asker(bool onlyUndefined) : onlyUndefined(onlyUndefined) {}
    void visit(const ParamPtr& param) override;
    void end() override;
    void finishComponent();
    void askParam(const ParamPtr& param);

    KwComponent* component = nullptr;  // not owned
    int32_t count = 0;
    ParamPtr restart;
    bool stop = false;
    // Only settings without a value are asked; a component whose settings
    // all have values gets no header and no summary.
    bool onlyUndefined;
  };

  using DlgOptions::DlgOptions;
  DialogResult run() override;
  void draw();
  std::string actionKeys() const;
  DialogResult askAll(bool onlyUndefined);

  int32_t state = NONE_DEFINED;
};
