#pragma once
// The localisation service: translation tables per language, the list of languages, the
// selected language with a change notification, and localised strings with variables.
//
// Tables live under localization/ in the assets folder (format in docs/content.md):
//   languages.json   the languages in menu order and the fallback language
//   <code>.json      one object per table: {"UI": {"gold": "Gold", ...}, ...}
//
// Initialisation reads them between frames, as a device would read them off storage: it starts
// on the first request and is done by the next frame (InitializeNow does it at once). Until then
// there is no selected language and bound strings wait; their first text arrives with the first
// selected-language notification.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct Locale {
  std::string code;  // "en", "vi"
  std::string name;  // in its own language, for the language menu
};

class LocalizedString;

// A variable of a localised string: a text, a whole number or another localised string
// (evaluated in the same language when the outer one is).
using LocalizationValue = std::variant<std::string, int, std::shared_ptr<const LocalizedString>>;
using LocalizationVariables = std::map<std::string, LocalizationValue, std::less<>>;

class Localization {
 public:
  // Made on first use; lives until its reset.
  static Localization& Instance();
  static Localization* TryInstance();  // null before first use (and after Reset)
  static void Reset();

  // Before initialisation: where the tables are (default: <assets>/localization) and the
  // device language (default: from LC_ALL / LC_MESSAGES / LANG).
  void SetFolder(std::string folder);
  void SetSystemLanguage(std::string code);

  // Starts initialisation if it has not started; it completes at the next frame.
  void Initialize();
  // Loads everything now (tools, tests, or a caller that cannot wait a frame).
  void InitializeNow();
  bool IsInitialized() const { return initialized_; }
  bool IsInitializing() const { return systemId_ != 0; }
  // Called once when initialisation completes (at once if it already has).
  void WhenInitialized(std::function<void()> callback);

  const std::vector<Locale>& AvailableLocales() const { return locales_; }
  // -1 until initialised.
  int SelectedLocaleIndex() const { return selected_; }
  const Locale* SelectedLocale() const;
  // An unknown index or code is ignored with a warning; choosing the current language does
  // nothing. Before initialisation the choice is kept and applied when it completes.
  void SetSelectedLocale(int index);
  void SetSelectedLocale(const std::string& code);

  int AddSelectedLocaleChanged(std::function<void(const Locale&)> listener);
  void RemoveSelectedLocaleChanged(int id);

  // The raw entry in the selected language, else in the fallback language.
  std::optional<std::string> FindEntry(const std::string& table, const std::string& key) const;
  // The entry with its variables filled in. A key missing from every language gives the key.
  std::string Evaluate(const std::string& table, const std::string& key,
                       const LocalizationVariables& variables) const;

 private:
  Localization();
  struct LanguageTables {
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables;
  };
  void Load();
  void Select(int index);
  const std::string* Lookup(int locale, const std::string& table, const std::string& key) const;
  std::string Expand(const std::string& text, const std::string& table,
                     const LocalizationVariables& variables, int depth) const;
  void WarnOnce(const std::string& what) const;

  std::string folder_;
  std::string systemLanguage_;
  std::string requested_;  // chosen before initialisation
  bool initialized_ = false;
  int systemId_ = 0;
  uint64_t serial_ = 0;  // tells this instance from one made after a Reset
  std::vector<Locale> locales_;
  std::vector<LanguageTables> tables_;  // by locale index
  int fallback_ = 0;
  int selected_ = -1;
  std::vector<std::pair<int, std::function<void(const Locale&)>>> listeners_;
  std::vector<std::function<void()>> whenInitialized_;
  mutable std::vector<std::string> warned_;
};

// A reference to one table entry plus its variables, like a text field's "localised string".
// Copies carry the reference and the variables, never the change subscriptions.
class LocalizedString {
 public:
  LocalizedString() = default;
  LocalizedString(std::string table, std::string entry)
      : table_(std::move(table)), entry_(std::move(entry)) {}
  LocalizedString(const LocalizedString& other) : LocalizedString(other.table_, other.entry_) {
    variables_ = other.variables_;
  }
  LocalizedString& operator=(const LocalizedString& other);
  ~LocalizedString();

  const std::string& tableReference() const { return table_; }
  const std::string& entryReference() const { return entry_; }
  void SetReference(std::string table, std::string entry);
  bool IsEmpty() const { return entry_.empty(); }

  // Sets (or replaces) a named variable; {0}, {1} are just variables named "0", "1".
  void Add(const std::string& name, std::string text);
  void Add(const std::string& name, const char* text) { Add(name, std::string(text)); }
  void Add(const std::string& name, int value);
  void Add(const std::string& name, const LocalizedString& nested);
  bool Remove(const std::string& name);
  const LocalizationVariables& variables() const { return variables_; }

  // The text in the selected language now (initialising the service at once if needed).
  std::string GetLocalizedString() const;

  // The handler gets the text now if the service is ready, then again after each RefreshString
  // and each change of language. Returns an id for RemoveStringChanged.
  int AddStringChanged(std::function<void(const std::string&)> handler);
  void RemoveStringChanged(int id);
  // Re-evaluates and tells every handler.
  void RefreshString();

 private:
  void Subscribe();
  void Unsubscribe();

  std::string table_;
  std::string entry_;
  LocalizationVariables variables_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> handlers_;
  int nextHandler_ = 1;
  int localeListener_ = 0;
};

}  // namespace platform
