// The preferences page through kw-webpages and the fake back end: the form a
// preferences answer gives (values escaped, the proxy password never in the
// page, a locked source, field errors, the ports fieldset) and the request a
// posted form makes (trimming, the locked source kept, ports, the language).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/IsolatedMain.h"
#include "webserver/WebPagesHarness.h"

// The test program's main comes from this macro with the full isolation setting; each test below
// still starts with NEED_NAMESPACE before it builds a server.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());

namespace {

using namespace webpages;

// Wraps preference elements in a successful back-end answer, so prefs("<proxy use=\"false\"/>")
// gives <kitwright status="ok"><preferences><proxy use="false"/></preferences></kitwright>.
std::string prefs(const std::string& inner) {
  return "<kitwright status=\"ok\"><preferences>" + inner + "</preferences></kitwright>";
}

// One logged-in session serves every case. Each case sets the get_preferences answer and then
// fetches the page. Every present fragment must occur somewhere in the body and every absent
// fragment nowhere. The fragments are searched one by one, not in order.
TEST(PreferencesPage, Form) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // The note shown under a locked source. The mirror case lists it as absent, because its source
  // has no locked attribute, while the locked local case needs it.
  const std::string locked = "<div class=\"hint locked-note\">This field was locked by vendor.";
  // name labels the trace, answer is the back end's XML, present and absent are literal substrings
  // of the rendered HTML.
  const struct {
    const char* name;
    std::string answer;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"a mirror with proxy and credentials",
       prefs("<source type=\"mirror\"><mirror src=\"http://m/&quot;&gt;x\"/><target path=\"/var/cache/k\"/></source>"
             "<proxy use=\"true\" host=\"px\" port=\"3128\"><auth user=\"u&lt;\" password=\"s3cret\" has_password=\"true\"/>"
             "</proxy>"),
       {"<option value=\"mirror\" selected>", "name=\"mirror_url\" value=\"http://m/&quot;&gt;x\" >",
        "name=\"target_path\" value=\"/var/cache/k\"", "id=\"use_proxy\" onclick=\"doOnOff(this, 'proxyBlock')\" checked>",
        "name=\"proxy_host\" value=\"px\"", "name=\"proxy_port\" value=\"3128\"",
        "id=\"proxy_auth_ctl\" onclick=\"doOnOff(this, 'proxy-auth')\" checked>", "name=\"proxy_user\" value=\"u&lt;\"",
        "type=\"password\" name=\"proxy_pwd\" value=\"\"", "id=\"save_preferences\" value=\"Save\" >"},
       {"s3cret", locked, "locked_srctype", "msg-warning", "id=\"ports\""}},
      {"a locked local source",
       prefs("<source type=\"local\" locked=\"true\"><source path=\"/media/k\"/><target path=\"/t\"/></source>"
             "<proxy use=\"false\"/>"),
       {"<select id=\"srctype\" name=\"srctype\" onchange=\"doSrcType(this)\" disabled>",
        "<option value=\"local\" selected>", "name=\"source_path\" value=\"/media/k\" disabled>", locked,
        "<input type=\"hidden\" name=\"locked_srctype\" value=\"local\">",
        "<input type=\"hidden\" name=\"locked_source_path\" value=\"/media/k\">",
        "id=\"use_proxy\" onclick=\"doOnOff(this, 'proxyBlock')\" >"},
       {}},
      {"field errors, an empty one too",
       prefs("<source type=\"korvu\"><target path=\"rel\"><error>Not absolute &lt;path&gt;</error></target></source>"
             "<proxy use=\"true\" host=\"\" port=\"x\"><error/></proxy>"),
       {"<div class=\"msg-warning\">Some fields contain improper values.",
        "<div id=\"target_dir\" class=\"label form-error\">",
        "<div class=\"form-error-description\">Not absolute &lt;path&gt;</div>",
        "<div id=\"proxy_use\" class=\"label form-error\">", "<option value=\"official\" selected>"},
       {"<path>"}},
      {"ports offered, values escaped",
       prefs("<source type=\"korvu\"><target path=\"/t\"/></source><ports use=\"custom\"><tarball src=\"ftp://t/&quot;p\"/>"
             "<target path=\"/usr/ports&quot;\" readonly=\"false\"/><cvsup use=\"true\" from=\"c&lt;\"/>"
             "<master_site_override>a &lt;/textarea&gt;&#10;b</master_site_override></ports>"),
       {"<fieldset id=\"ports\">", "id=\"custom_ports\" onclick=\"doPortsSource()\" checked>",
        "name=\"tarball_url\" value=\"ftp://t/&quot;p\"", "name=\"ports_dir\" value=\"/usr/ports&quot;\" >",
        "id=\"cvsup\" onclick=\"switchCvsup()\" checked>", "id=\"cvsurl\" value=\"c&lt;\"",
        "cols=\"30\">a &lt;/textarea&gt;&#10;b</textarea>"},
       {"</textarea>&#10;"}},
      {"ports not supported", prefs("<source type=\"korvu\"><target path=\"/t\"/></source><ports use=\"not_supported\"/>"),
       {}, {"id=\"ports\""}},
      {"no preferences in the answer", "<kitwright status=\"ok\"/>", {"id=\"save_preferences\" value=\"Save\" disabled>"},
       {}},
      {"the back end fails", "<kitwright status=\"error\" error_message=\"unreachable\"/>",
       {"msg-error\">unreachable", "id=\"save_preferences\" value=\"Save\" disabled>"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer is set before the fetch, so the page of each case is built from that case's XML.
    s.answer("get_preferences", c.answer);
    const Http h = s.fetch("/preferences.html", Server::cookie(id));
    EXPECT_EQ(h.code, 200);
    // On a miss both the fragment and the whole page are printed, since a one-character escaping
    // difference is easy to overlook.
    for (const std::string& p : c.present) EXPECT_NE(h.body.find(p), std::string::npos) << p << "\n" << h.body;
    for (const std::string& p : c.absent) EXPECT_EQ(h.body.find(p), std::string::npos) << p;
  }
}

// Posts forms and inspects the set_preferences request they cause. One form token, read once from
// the rendered page, is reused for every post in this test.
TEST(PreferencesPage, Saving) {
  NEED_NAMESPACE();
  Server s(true, kSecret);
  const std::string id = loginBySecret(s);
  // A minimal answer, so that the first page renders and carries the form token.
  s.answer("get_preferences", prefs("<source type=\"korvu\"><target path=\"/t\"/></source>"));
  const std::string t = csrfToken(s.fetch("/preferences.html", Server::cookie(id)).body);
  // A length check before reuse, so that an empty or cut token fails here and not as puzzling
  // non-303 answers later.
  ASSERT_EQ(t.size(), 36u);
  // An ok answer to every save makes each post below end in a 303 redirect.
  s.answer("set_preferences", "<kitwright status=\"ok\"/>");
  const struct {
    const char* name;
    std::string form;
    std::vector<std::string> sent;
    std::vector<std::string> notSent;
  } cases[] = {
      {"blanks: trimmed around the target, kept around the password",
       "srctype=official&target_path=+%2Fvar%2Fk+&use_proxy=true&proxy_host=+px+&proxy_port=3128&proxy_auth=true"
       "&proxy_user=u&proxy_pwd=+p+w+",
       {"<source type=\"korvu\"><mirror src=\"\" /><source path=\"\" /><target path=\"/var/k\" /></source>",
        "<proxy use=\"true\" host=\"px\" port=\"3128\"><auth use=\"true\" user=\"u\" password=\" p w \" /></proxy>"},
       {"<ports"}},
      {"a mirror, ports from a custom place",
       "srctype=mirror&mirror_url=http%3A%2F%2Fm%2F&source_path=%2Fx&target_path=%2Ft&snapshot=custom_ports"
       "&tarball_url=ftp%3A%2F%2Ft&ports_dir=%2Fp&cvsup=true&cvsup_url=c&master_site_override=a%0D%0Ab",
       {"<source type=\"mirror\"><mirror src=\"http://m/\" /><source path=\"/x\" />",
        "<proxy use=\"false\" host=\"\" port=\"\"><auth use=\"false\" user=\"\" password=\"\" /></proxy>",
        "<ports use=\"custom\"><tarball src=\"ftp://t\" /><target path=\"/p\" /><cvsup use=\"true\" from=\"c\" />"
        "<master_site_override>a"},
       {}},
      {"system ports: no tarball", "srctype=local&source_path=%2Fm&target_path=%2Ft&snapshot=system_ports",
       {"<source type=\"local\"><mirror src=\"\" /><source path=\"/m\" />", "<ports use=\"system\"><target path=\"\" />"},
       {"<tarball"}},
      // Disabled controls post nothing: the hidden copies keep the locked source.
      {"a locked source", "locked_srctype=mirror&locked_mirror_url=http%3A%2F%2Flocked%2F&locked_source_path=&target_path=%2Ft",
       {"<source type=\"mirror\"><mirror src=\"http://locked/\" /><source path=\"\" /><target path=\"/t\" /></source>"},
       {}},
      {"a locked source with posted changes",
       "srctype=local&source_path=%2Fevil&locked_srctype=mirror&locked_mirror_url=http%3A%2F%2Flocked%2F"
       "&locked_source_path=&target_path=%2Ft",
       {"<source type=\"mirror\"><mirror src=\"http://locked/\" /><source path=\"\" />"},
       {"/evil"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The record only grows. Remembering its size limits the checks to the requests that this post
    // made.
    const size_t mark = s.recorded().size();
    // The words after the cookie carry the form body, with the token appended last. The form
    // values stay URL-encoded exactly as a browser would send them.
    const Http h = s.fetch("/preferences.html", Server::cookie(id) + " --data '" + c.form + "&csrf_token=" + t + "'");
    EXPECT_EQ(h.code, 303);
    // Only the new part of the record is searched. A fragment left in the record by an earlier
    // case cannot satisfy a later one.
    const std::string sent = plain(s.recorded().substr(mark));
    for (const std::string& p : c.sent) EXPECT_NE(sent.find(p), std::string::npos) << p << "\n" << sent;
    for (const std::string& p : c.notSent) EXPECT_EQ(sent.find(p), std::string::npos) << p;
  }
  // The last case posts a srctype and a source_path that differ from their locked copies. Each
  // difference gives its own warning in the log, and the request keeps the locked values.
  EXPECT_NE(s.log().find("Warning: User changed locked source URL settings (source type). You've been warned!"),
            std::string::npos);
  EXPECT_NE(s.log().find("Warning: User changed locked source URL settings (local path). You've been warned!"),
            std::string::npos);

  // A refused save: the language has switched all the same; the page comes
  // from the answer, the posted locked source stays locked.
  s.answer("set_preferences",
           "<kitwright status=\"bad_values\"><preferences><source type=\"mirror\"><mirror src=\"http://locked/\"/>"
           "<source path=\"\"/><target path=\"\"><error>Empty</error></target></source></preferences></kitwright>");
  // A bad_values answer gives status 200, not a redirect. The login_locale in the same post is
  // still sent to the back end before the refusal.
  const Http bad = s.fetch("/preferences.html",
                           Server::cookie(id) + " --data 'login_locale=de_DE.UTF-8&locked_srctype=mirror"
                                                "&locked_mirror_url=http%3A%2F%2Flocked%2F&target_path=&csrf_token=" + t + "'");
  EXPECT_EQ(bad.code, 200);
  // The posted locale de_DE.UTF-8 reaches the request as de_DE, so the codeset suffix is dropped.
  EXPECT_NE(plain(s.recorded()).find("<locale name=\"de_DE\" />"), std::string::npos);
  // The German Save label shows that the page was rendered in the new language.
  EXPECT_NE(bad.body.find("Speichern"), std::string::npos);
  // The answer's source has no locked attribute. The disabled select comes from the locked_srctype
  // posted with the form.
  EXPECT_NE(bad.body.find("name=\"srctype\" onchange=\"doSrcType(this)\" disabled>"), std::string::npos) << bad.body;
  EXPECT_NE(bad.body.find("<div class=\"form-error-description\">Empty</div>"), std::string::npos);
  // An error answer to the save shows its message and disables Save.
  s.answer("set_preferences", "<kitwright status=\"error\" error_message=\"Bad port\"/>");
  const Http refused = s.fetch("/preferences.html", Server::cookie(id) + " --data 'login_locale=en_US&proxy_port=abc"
                                                                         "&csrf_token=" + t + "'");
  // The error message from the answer appears in the page's error box.
  EXPECT_NE(refused.body.find("msg-error\">Bad port"), std::string::npos);
  EXPECT_NE(refused.body.find("value=\"Save\" disabled>"), std::string::npos);
  // A plain GET afterwards renders again from the get_preferences answer, so Save is enabled again
  // and the disabled button belonged only to the refused response.
  EXPECT_NE(s.fetch("/preferences.html", Server::cookie(id)).body.find("value=\"Save\" >"), std::string::npos);
}

}  // namespace
