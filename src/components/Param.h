#pragma once
// The typed settings of components.  A setting knows its id, the components
// that declared it, its texts, its default, the accepted value and how to
// check a text offered for it.  Groups, booleans and enumerations are
// containers: they hold further settings in branches, and the branch that
// counts is the one named by the container's value.
//
// Values of secure settings and of passwords are secrets: they are shown as
// "***" wherever a value reaches a log line, a message or a report
// (`Param::shownValue`).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class KwComponent;
class Param;
typedef std::shared_ptr<Param> ParamPtr;

class Param {
 public:
  enum Behaviour : int32_t { REGULAR = 0, SECURE = 1, DETECTABLE = 2 };

  Param(KwComponent* component, const std::string& id);
  virtual ~Param();
  Param(const Param&) = delete;
  Param& operator=(const Param&) = delete;

  virtual std::string typeName() const = 0;
  virtual bool isSet() const { return set; }
  virtual bool validate(const std::string& text) = 0;
  virtual void storeValue(const std::string& text) { value = text; }

  // Validates and stores the text; false (and not valid) when it is refused.
  // A read-only setting raises.
  bool setValue(const std::string& text);
  // The value when set, else the expanded default, else "".
  std::string getValue() const;
  // The default with its references expanded by the current registry.
  std::string getDefault() const;
  void setDefault(const std::string& text);
  void setTexts(const std::string& name, const std::string& description, const std::string& errorText);
  // True when a declaring component is installed (or upgradable).
  bool is_readonly() const;
  const std::vector<KwComponent*>& getComponents() const;
  bool hasComponentNotToInstall() const;
  // The error text, and " - " and the validator's message when there is one.
  std::string getErrorLabel() const;

  // Static texts and hidden settings carry no value of their own.
  bool carriesValue() const;
  // Secure settings and passwords.
  bool isSecret() const;
  // The text to show for a value of this setting: "***" for a secret.
  std::string shownValue(const std::string& text) const;

  const std::string& getId() const { return id; }
  const std::string& getStoredValue() const { return value; }
  bool getHasDefault() const { return hasDefault; }
  const std::string& getDefaultText() const { return defaultValue; }
  bool isValid() const { return valid; }
  // The last text given to setValue, refused or not ("" before any).
  const std::string& getLastGiven() const { return lastGiven; }
  // The own flag, without looking into branches.
  bool isOwnSet() const { return set; }
  const std::string& getName() const { return name; }
  const std::string& getDescription() const { return description; }
  const std::string& getErrorText() const { return errorText; }
  const std::string& getErrorMessage() const { return errorMessage; }
  int32_t getBehaviour() const { return behaviour; }
  void setBehaviour(int32_t b) { behaviour = b; }

 protected:
  std::string value;
  std::string errorMessage;
  std::string id;
  std::string defaultValue;
  bool hasDefault = false;
  bool valid = true;
  std::vector<KwComponent*> ownerComponents;
  std::string name;
  std::string description;
  std::string errorText;
  bool set = false;
  int32_t behaviour = REGULAR;
  std::string lastGiven;
};

// A container: settings in branches keyed by the container's possible values.
class SubParams : public Param {
 public:
  using Param::Param;
  bool isSet() const override;
  void addToBranch(const std::string& key, const ParamPtr& param);
  std::vector<ParamPtr> getBranch(const std::string& key) const;
  std::vector<std::string> getBranchKeys() const;
  bool hasBranch(const std::string& key) const { return branches.count(key) != 0; }

 protected:
  std::map<std::string, std::vector<ParamPtr>> branches;
};

class ParamGroup : public SubParams {
 public:
  using SubParams::SubParams;
  std::string typeName() const override { return "__group_no_type__doh1Oolo__"; }
  bool validate(const std::string&) override { return true; }
};

class ParamBool : public SubParams {
 public:
  using SubParams::SubParams;
  std::string typeName() const override { return "boolean"; }
  bool validate(const std::string& text) override;
  void storeValue(const std::string& text) override;
};

class ParamEnum : public SubParams {
 public:
  typedef std::vector<std::pair<std::string, std::string>> choices_t;
  using SubParams::SubParams;
  std::string typeName() const override { return "enum"; }
  bool validate(const std::string& text) override;
  void setChoices(const choices_t& list) { choices = list; }
  const choices_t& getChoices() const { return choices; }

 private:
  choices_t choices;
};

class ParamStatic : public Param {
 public:
  using Param::Param;
  std::string typeName() const override { return "static-text"; }
  bool validate(const std::string&) override { return true; }
};

class ParamHidden : public Param {
 public:
  using Param::Param;
  std::string typeName() const override { return "__type_hidden__tei9Rae9__"; }
  bool validate(const std::string&) override { return true; }
};

class ParamPath : public Param {
 public:
  ParamPath(KwComponent* component, const std::string& id, bool mustExist)
      : Param(component, id), mustExist(mustExist) {}
  std::string typeName() const override { return "path"; }
  bool validate(const std::string& text) override;
  void storeValue(const std::string& text) override;

 private:
  bool mustExist;
};

class ParamUrl : public Param {
 public:
  using Param::Param;
  std::string typeName() const override { return "url"; }
  bool validate(const std::string& text) override;
};

class ParamHostname : public Param {
 public:
  using Param::Param;
  std::string typeName() const override { return "host-name"; }
  bool validate(const std::string& text) override;
};

class ParamDomain : public Param {
 public:
  using Param::Param;
  std::string typeName() const override { return "domain-name"; }
  bool validate(const std::string& text) override;
};

class ParamInteger : public Param {
 public:
  ParamInteger(KwComponent* component, const std::string& id, const std::string& min, const std::string& max)
      : Param(component, id), min(min), max(max) {}
  std::string typeName() const override { return "integer"; }
  bool validate(const std::string& text) override;

 private:
  std::string min, max;
};

class ParamString : public Param {
 public:
  ParamString(KwComponent* component, const std::string& id, const std::string& minLength,
              const std::string& maxLength, const std::string& regex)
      : Param(component, id), minLength(minLength), maxLength(maxLength), regex(regex) {}
  std::string typeName() const override { return "string"; }
  bool validate(const std::string& text) override;

 private:
  std::string minLength, maxLength, regex;
};

class ParamPassword : public Param {
 public:
  ParamPassword(KwComponent* component, const std::string& id, const std::string& minLength,
                const std::string& maxLength, const std::string& regex, const std::string& validateWithLogin)
      : Param(component, id),
        minLength(minLength),
        maxLength(maxLength),
        regex(regex),
        validateWithLogin(validateWithLogin) {}
  std::string typeName() const override { return "password"; }
  bool validate(const std::string& text) override;

 private:
  std::string minLength, maxLength, regex, validateWithLogin;
};

class ParamFloat : public Param {
 public:
  ParamFloat(KwComponent* component, const std::string& id, const std::string& min, const std::string& max)
      : Param(component, id), min(min), max(max) {}
  std::string typeName() const override { return "float"; }
  bool validate(const std::string& text) override;

 private:
  std::string min, max;
};

class ParamEmail : public Param {
 public:
  using Param::Param;
  std::string typeName() const override { return "email"; }
  bool validate(const std::string& text) override;
};
