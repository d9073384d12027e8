#pragma once
// The page handlers of the web server process, one per bound address.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "webserver/WebServerLib.h"

class TiXmlElement;

// "/summary.html"
void summaryPage(RequestArg* arg);
// "/get_enabled_product_icon", "/get_disabled_product_icon": no session needed.
void sendProductIcon(RequestArg* arg, bool enabled);
void sendDefaultIcon(RequestArg* arg, bool enabled);
void enabledProductIconPage(RequestArg* arg);
void disabledProductIconPage(RequestArg* arg);
// Appends the bytes of a base64 text (characters outside the alphabet skipped, "=" ends it).
void decodeBase64(const std::string& text, std::vector<uint8_t>& out);
// "/iup.html" (mode 0) and "/installation_types.html" (mode 1); the POST
// handler sends the chosen products, releases and installation types.
void releasesPage(RequestArg* arg, int mode);
void releasesPageMode0(RequestArg* arg);
void releasesPageMode1(RequestArg* arg);
void postReleaseSelection(RequestArg* arg, std::string& answerText);
// The content of a single-quoted script string (safe in an HTML attribute too).
std::string jsQuoted(const std::string& text);
// "/select_components.html" (mode 0), "/update_components.html" (1),
// "/add_components.html" (2); the POST handler sends the component selection.
void componentsPage(RequestArg* arg, int mode);
void selectComponentsPage(RequestArg* arg);
void updateComponentsPage(RequestArg* arg);
void addComponentsPage(RequestArg* arg);
void postComponentSelection(RequestArg* arg, std::string& answerText);
// The script object literal texts of a component answer's elements.
std::string productConfigText(const TiXmlElement* product);
std::string groupConfigText(const TiXmlElement* group);
std::string radioGroupConfigText(const TiXmlElement* group);
std::string componentConfigText(const TiXmlElement* component);
std::vector<std::string> childConfigTexts(const TiXmlElement* element);
// "dependencies_also_add_list", "..._remove_list", "dependencies_conflict_list"
// and "show_dependencies_warning" from a "dependencies_info" element.
void renderDependenciesWarning(const TiXmlElement* info, std::map<std::string, std::string>& vars);
std::string joinStrings(const std::vector<std::string>& parts, const std::string& separator);
// "/examine.html"; its POST handler sends the confirmation.
void examinePage(RequestArg* arg);
void postExamineAnswer(RequestArg* arg, std::string& answerText);
void sendPreExamineAnswer(bool ignore, std::string& answerText);
// "/cp.html": the components' settings; its POST handler sends the values.
void componentSettingsPage(RequestArg* arg);
void postComponentSettings(RequestArg* arg, std::string& answerText);
// "/preferences.html": source, target, proxy and language; its POST handler sends them.
void preferencesPage(RequestArg* arg);
void postPreferences(RequestArg* arg, std::string& answerText);
// "/install_progress.html"
void installProgressPage(RequestArg* arg);
// "/percentage.html": the progress of every product and the new console text, as JSON.
void progressDeltaPage(RequestArg* arg);
// "/log.html", "/clear.html", "/cancel.html"
void logPage(RequestArg* arg);
void clearPage(RequestArg* arg);
void cancelPage(RequestArg* arg);

// A JSON string literal of the text.
std::string jsonString(const std::string& text);
// The progress text of an answer: [[products...], [console]] from the
// returned element and its siblings; "[]" without one.
std::string progressJson(const TiXmlElement* first);
