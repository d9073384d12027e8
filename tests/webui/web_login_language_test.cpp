// The login page's language through the web mode in the throwaway root (its
// own certificate, the real pam_unix with root's password set there), curl as
// the logged-in administrator and as browsers that never logged in.
#include <gtest/gtest.h>

#include <string>

#include "driver/ProgramInRoot.h"

using program_test::Scene;

// A language chosen on the login page is that browser's own: whatever a
// client that is not logged in posts or asks for (a language change with no
// password, a wrong password, another user, a "locale" query, the settings
// form), the logged-in administrator's pages stay in their language, and so
// does the login page of every other browser; the chooser's own login page
// is in its language.  A login in the language chosen on its page switches
// the program's language, as the administrator asked.
TEST(WebLoginLanguage, OnlyALoginChangesTheProgramsLanguage) {
  if (!program_test::canRunScenes()) GTEST_SKIP() << "needs root for the throwaway root";
  Scene scene(R"SH(
PW=kw-admin-$RANDOM$RANDOM
echo "root:$PW" | chpasswd -c SHA512
"$KW" --web-interface --disable-browser --debug --source "$SAMPLE" >"$out/kw.out" 2>"$out/kw.err" &
KWPID=$!
for i in $(seq 300); do (exec 3<>/dev/tcp/127.0.0.1/8447) 2>/dev/null && break; sleep 0.1; done
U=https://127.0.0.1:8447
get() { curl -sk --max-time 60 "$@"; }
get -c "$out/admin.jar" -o "$out/first.html" --data "login=root&password=$PW&login_locale=en_US" $U/
get -b "$out/admin.jar" -o "$out/summary0.html" $U/summary.html
n=0
for form in "login=root&login_locale=de_DE" "login=root&password=wrong-$RANDOM&login_locale=de_DE" \
            "login_locale=ru_RU" "login=nobody&password=x&login_locale=ru_RU"; do
  n=$((n+1))
  get -c "$out/other$n.jar" -o "$out/posted$n.html" --data "$form" $U/
  get -b "$out/other$n.jar" -o "$out/again$n.html" $U/
  get -o "$out/fresh$n.html" $U/
  get -b "$out/admin.jar" -o "$out/summary$n.html" $U/summary.html
done
get -o /dev/null "$U/summary.html?locale=de_DE"
get -o /dev/null "$U/?locale=ru_RU"
get -o /dev/null --data "login_locale=de_DE" $U/preferences.html
get -b "$out/admin.jar" -o "$out/summary5.html" $U/summary.html
get -c "$out/german.jar" -o /dev/null --data "login=root&login_locale=de_DE" $U/
get -b "$out/german.jar" -c "$out/german.jar" -o "$out/german.html" --data "login=root&password=$PW&login_locale=de_DE" $U/
get -b "$out/german.jar" -o "$out/summary6.html" $U/summary.html
kill $KWPID
wait $KWPID 2>/dev/null
true
)SH");
  ASSERT_EQ(0, scene.status) << scene.trace;
  ASSERT_NE(scene.file("first.html").find("url=/summary.html"), std::string::npos) << scene.file("first.html");
  const std::string english = "<li class=\"current\">Summary</li>";
  for (int i = 0; i <= 5; ++i) {
    const std::string page = scene.file("summary" + std::to_string(i) + ".html");
    EXPECT_NE(page.find(english), std::string::npos) << "summary " << i << ":\n" << page.substr(0, 3000);
  }
  // The chooser's own login page, the one it posted and the next it gets,
  // is in its language; a fresh browser's is in the program's.
  const char* chosen[] = {"Sprache", "Sprache", "Язык", "Язык"};
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_NE(scene.file("posted" + n + ".html").find(chosen[i - 1]), std::string::npos)
        << "posted " << n << ":\n" << scene.file("posted" + n + ".html");
    EXPECT_NE(scene.file("again" + n + ".html").find(chosen[i - 1]), std::string::npos) << "again " << n;
    EXPECT_NE(scene.file("fresh" + n + ".html").find(">Language<"), std::string::npos)
        << "fresh " << n << ":\n" << scene.file("fresh" + n + ".html");
  }
  // A login from a login page switched to German switches the program to German.
  ASSERT_NE(scene.file("german.html").find("url=/summary.html"), std::string::npos) << scene.file("german.html");
  EXPECT_NE(scene.file("summary6.html").find("<li class=\"current\">Übersicht</li>"), std::string::npos)
      << scene.file("summary6.html").substr(0, 3000);
}
