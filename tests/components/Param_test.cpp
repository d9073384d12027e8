// Typed settings: the validators of each type, storing, branches and the
// read-only rule.

#include "components/Param.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SettingsFixture.h"
#include "support/TestSupport.h"
#include "foundation/error.h"
#include "messages/Messages.h"

using test_support::TempDir;

namespace {

// One row of a validator table: the input, whether validate must accept it, and optionally the
// message key expected afterwards.
struct Case {
  std::string text;
  bool accepted;
  const char* message;  // key of the expected error message, or null
};

// getErrorMessage is read right after each validate call, so it reflects the message left by that
// call.
template <class P>
void checkTable(P& param, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("value: " + c.text);
    EXPECT_EQ(c.accepted, param.validate(c.text));
    if (c.message) { EXPECT_EQ(Messages::getMessage(c.message), param.getErrorMessage()); }
  }
}

// comp is NOT_INSTALLED, which keeps its settings editable; ReadOnlyForInstalledComponents shows
// that other install modes do not.
class ParamTest : public ::testing::Test {
 protected:
  ComponentMaker maker;
  KwComponent* comp = maker.make("korvu", "web");
};

// Spaces and parentheses are allowed while "/" alone, "/opt/app-1.0" and an embedded newline are
// refused as invalid characters. Relative paths, "//" and "//server" are not full,
// "//server/share" is accepted, and an existing regular file is refused as not a directory.
TEST_F(ParamTest, PathValidation) {
  TempDir dir;
  std::string file = dir.write("regular", "x");
  // The third argument false accepts directories that do not exist, such as "/opt/my app (x)";
  // true in existing requires them to exist.
  ParamPath path(comp, "p", false);
  checkTable(path, {
                       {"/", false, "param_path_contains_invalid_characters"},
                       {"/opt/app-1.0", false, "param_path_contains_invalid_characters"},
                       {"/opt/my app (x)", true, nullptr},
                       {"/var/tmp/", true, nullptr},
                       {"opt/x", false, "param_path_not_full"},
                       {"//", false, "param_path_not_full"},
                       {"//server", false, "param_path_not_full"},
                       {"//server/share", true, nullptr},
                       {file, false, "param_path_not_directory"},
                       {"/opt/x\n/etc", false, "param_path_contains_invalid_characters"},
                   });
  ParamPath existing(comp, "q", true);
  char name[] = "/tmp/kwparamXXXXXX";  // no dot: dots are refused
  // mkdtemp replaces the XXXXXX in the buffer in place and returns it, so plain names a real
  // directory for the existence check; it is removed afterwards.
  std::string plain = mkdtemp(name);
  checkTable(existing, {{plain, true, nullptr}, {"/nonexistent/kw_dir", false, "param_path_not_exists"}});
  std::filesystem::remove(plain);
  // Trailing slashes are dropped on storing: "/var/tmp//" is kept as "/var/tmp".
  ASSERT_TRUE(path.setValue("/var/tmp//"));
  EXPECT_EQ("/var/tmp", path.getValue());
}

TEST_F(ParamTest, BooleanAndEnum) {
  ParamBool b(comp, "b");
  // true, false, y, yes, n and no are accepted in any case; on, 1, empty text and a trailing
  // newline are refused, and setValue stores "true" or "false".
  for (const char* t : {"true", "y", "yes", "YES", "false", "n", "No"}) EXPECT_TRUE(b.validate(t)) << t;
  for (const char* t : {"on", "1", "", "yes\n"}) EXPECT_FALSE(b.validate(t)) << t;
  ASSERT_TRUE(b.setValue("YES"));
  EXPECT_EQ("true", b.getStoredValue());
  ASSERT_TRUE(b.setValue("n"));
  EXPECT_EQ("false", b.getStoredValue());

  ParamEnum e(comp, "e");
  // With no choices every value is refused; once choices exist, validate matches choice ids, not
  // names, so "A" is refused.
  EXPECT_FALSE(e.validate("a"));
  e.setChoices({{"a", "A"}, {"b", "B"}});
  EXPECT_TRUE(e.validate("a"));
  EXPECT_FALSE(e.validate("A"));
}

TEST_F(ParamTest, HostAndDomainNames) {
  ParamHostname host(comp, "h");
  ParamDomain domain(comp, "d");
  // 250 letters plus ".b.com" make 256 characters, which both validators refuse.
  const std::string longName = std::string(250, 'a') + ".b.com";
  struct Row {
    std::string text;
    bool host, domain;
  };
  // An IP address passes both validators, while an address with a port passes only the hostname
  // one. Single-label names, reverse-lookup names, a leading hyphen, a backslash, the long name
  // and embedded newlines are refused by both.
  for (const Row& r : std::vector<Row>{{"localhost", false, false},
                                       {"10.0.0.1", true, true},
                                       {"abcd.efg.hij", true, true},
                                       {"1.2.3.4:80", true, false},
                                       {"4.3.2.1.in-addr.arpa", false, false},
                                       {"localhost.rev", false, false},
                                       {"-a.com", false, false},
                                       {"a-b.com", true, true},
                                       {"a\\b.com", false, false},
                                       {longName, false, false},
                                       {"a.com\nb.com", false, false},
                                       {"1.2.3.4\nx", false, false}}) {
    EXPECT_EQ(r.host, host.validate(r.text)) << r.text;
    EXPECT_EQ(r.domain, domain.validate(r.text)) << r.text;
  }
}

TEST_F(ParamTest, NumbersEmailsAndUrls) {
  // With the arguments "5" and "6", the test expects empty text, "1-2" and "123" to be accepted,
  // "12a" to be refused, and twenty nines to be refused.
  ParamInteger i(comp, "i", "5", "6");
  checkTable(i, {{"", true, nullptr},
                 {"1-2", true, nullptr},
                 {"123", true, nullptr},
                 {"12a", false, nullptr},
                 {std::string(20, '9'), false, nullptr}});
  // The bounds 2 and 3.5 are inclusive, and exponent notation such as "2.5e0" is accepted.
  ParamFloat f(comp, "f", "2", "3.5");
  checkTable(f, {{"2", true, nullptr},
                 {"1.9", false, nullptr},
                 {"3.5", true, nullptr},
                 {"3.6", false, nullptr},
                 {"abc", false, nullptr},
                 {"2.5e0", true, nullptr}});
  ParamEmail m(comp, "m");
  // Exactly one '@' with a non-empty part before it; a backslash or a newline anywhere refuses the
  // address.
  checkTable(m, {{"a@b", true, nullptr},
                 {"a@b@c", false, nullptr},
                 {"@b", false, nullptr},
                 {"a\\@b", false, nullptr},
                 {"a@b\n", false, nullptr},
                 {"a\n@b", false, nullptr}});
  ParamUrl u(comp, "u");
  checkTable(u, {{"abc://h", false, nullptr}, {"abc://h/", true, nullptr}, {"http://h/a\nb", false, nullptr}});
}

TEST_F(ParamTest, StringsAndPasswords) {
  // Lengths 2 to 4 inclusive, checked together with the pattern: "a" is too short, "abcde" too
  // long, "aB" fails the pattern.
  ParamString s(comp, "s", "2", "4", "^[a-z]+$");
  checkTable(s, {{"a", false, nullptr},
                 {"ab", true, nullptr},
                 {"abcde", false, nullptr},
                 {"aB", false, nullptr},
                 {"a\nb", false, nullptr}});
  // An unparsable bound, or in the next case an unparsable pattern, makes validate refuse every
  // value.
  ParamString badBound(comp, "s2", "x", "", "");
  EXPECT_FALSE(badBound.validate("abc"));
  ParamString badPattern(comp, "s3", "", "", "(");
  EXPECT_FALSE(badPattern.validate("abc"));

  // Length failures put the bound into the message, as the two texts below show; a pattern failure
  // gives the invalid-characters message.
  ParamPassword p(comp, "pw", "8", "10", "^[a-z0-9]+$", "");
  EXPECT_FALSE(p.validate("abcde"));
  EXPECT_EQ("The specified password is too short. The password should be at least 8 characters long.",
            p.getErrorMessage());
  EXPECT_FALSE(p.validate("abcdefghijk"));
  EXPECT_EQ("The specified password is too long. The password should be no longer than 10 characters.",
            p.getErrorMessage());
  checkTable(p, {{"abcdefgh", true, nullptr}, {"abcdefgH", false, "param_password_contains_invalid_characters"}});
  // The third text is the error message; after a refusal getErrorLabel puts it before the
  // validator's reason, joined by " - ", the form load() reports.
  p.setTexts("Password", "", "Bad password");
  EXPECT_FALSE(p.setValue("abc"));
  EXPECT_EQ("Bad password - " + p.getErrorMessage(), p.getErrorLabel());
  // An unparsable minimum length gives the generic validation-failed message even for a value of
  // fine length.
  ParamPassword badMin(comp, "pw2", "eight", "", "", "");
  checkTable(badMin, {{"abcdefghij", false, "param_password_validation_failed"}});
}

// With no default getValue gives "" and getDefault throws; after setDefault the default is the
// value. A refused first value leaves the param invalid and unset, and a refused later value keeps
// the old one.
TEST_F(ParamTest, SetValueAndDefaults) {
  ParamInteger i(comp, "port", "", "");
  EXPECT_EQ("", i.getValue());
  EXPECT_THROW(i.getDefault(), error);
  i.setDefault("80");
  EXPECT_EQ("80", i.getValue());
  EXPECT_FALSE(i.setValue("x"));
  EXPECT_FALSE(i.isValid());
  EXPECT_FALSE(i.isSet());
  EXPECT_TRUE(i.setValue("8080"));
  EXPECT_TRUE(i.isValid());
  EXPECT_EQ("8080", i.getValue());
  EXPECT_FALSE(i.setValue("y"));
  EXPECT_EQ("8080", i.getValue());  // a refused value keeps the old one
}

// A container counts as set only when its own value is set and the settings in its active branch
// are set; until then getValue returns the default "no". A value with no branch counts as set, and
// asking for a missing branch throws.
TEST_F(ParamTest, ContainerIsSetOnlyWithItsActiveBranchSet) {
  auto b = std::make_shared<ParamBool>(comp, "b");
  auto sub = std::make_shared<ParamString>(comp, "sub", "", "", "");
  b->addToBranch("true", sub);
  b->setDefault("no");
  ASSERT_TRUE(b->setValue("true"));
  EXPECT_TRUE(b->isOwnSet());
  EXPECT_FALSE(b->isSet());
  EXPECT_EQ("no", b->getValue());
  ASSERT_TRUE(sub->setValue("x"));
  EXPECT_TRUE(b->isSet());
  ASSERT_TRUE(b->setValue("false"));  // no branch "false": set
  EXPECT_TRUE(b->isSet());
  EXPECT_EQ(std::vector<std::string>{"true"}, b->getBranchKeys());
  EXPECT_THROW(b->getBranch("false"), error);
}

// Settings of INSTALLED and NOT_CHECKED components are read-only: setValue throws class 3 even for
// a valid value. Only the NOT_INSTALLED comp gives an editable setting.
TEST_F(ParamTest, ReadOnlyForInstalledComponents) {
  KwComponent* installed = maker.make("korvu", "db", KwComponent::INSTALLED);
  ParamString s(installed, "s", "", "", "");
  EXPECT_TRUE(s.is_readonly());
  try {
    s.setValue("valid");
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(3, e.errorClass);
    EXPECT_EQ("Param::setValue: try to change read-only param", e.lines.back());
  }
  KwComponent* unchecked = maker.make("korvu", "mail", KwComponent::NOT_CHECKED);
  ParamString t(unchecked, "t", "", "", "");
  EXPECT_THROW(t.setValue("x"), error);
  EXPECT_FALSE(ParamString(comp, "u", "", "", "").is_readonly());
}

// shownValue masks a password always and any other setting once its behaviour is SECURE.
TEST_F(ParamTest, SecretsAreMasked) {
  ParamPassword p(comp, "pw", "", "", "", "");
  ParamString s(comp, "s", "", "", "");
  EXPECT_EQ("***", p.shownValue("hunter2"));
  EXPECT_EQ("hunter2", s.shownValue("hunter2"));
  s.setBehaviour(Param::SECURE);
  EXPECT_EQ("***", s.shownValue("hunter2"));
}

}  // namespace
