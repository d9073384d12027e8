// Fuzz target: the validators of the typed settings.  The first lines are a
// setting's limits as a build description gives them (minimum, maximum,
// pattern), the rest is the value a user enters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "components/Param.h"
#include "foundation/error.h"

extern "C" int kw_fuzz_param(const uint8_t* data, size_t size) {
  const std::vector<std::string> f = fuzzinput::fields(data, size, 4);
  const std::string& min = f[0];
  const std::string& max = f[1];
  const std::string& pattern = f[2];
  const std::string& value = f[3];
  std::vector<std::unique_ptr<Param>> params;
  params.emplace_back(new ParamBool(nullptr, "b"));
  params.emplace_back(new ParamPath(nullptr, "p", false));
  params.emplace_back(new ParamUrl(nullptr, "u"));
  params.emplace_back(new ParamHostname(nullptr, "h"));
  params.emplace_back(new ParamDomain(nullptr, "d"));
  params.emplace_back(new ParamInteger(nullptr, "i", min, max));
  params.emplace_back(new ParamFloat(nullptr, "f", min, max));
  params.emplace_back(new ParamString(nullptr, "s", min, max, pattern));
  params.emplace_back(new ParamPassword(nullptr, "w", min, max, pattern, ""));
  params.emplace_back(new ParamEmail(nullptr, "e"));
  auto* choices = new ParamEnum(nullptr, "c");
  choices->setChoices({{min, max}, {pattern, ""}});
  params.emplace_back(choices);
  for (const auto& p : params) {
    try {
      p->validate(value);
      p->getErrorLabel();
    } catch (const error&) {
    }
  }
  return 0;
}
