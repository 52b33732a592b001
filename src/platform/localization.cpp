/*
 * Loads translation tables, picks a language and turns entries with placeholders into text.
 * Initialize registers an engine system that runs InitializeNow, which loads the files, selects a
 * language and then runs the waiting callbacks. Select notifies the listeners, and a
 * LocalizedString with handlers is one of them, so its text follows the language. Reading goes
 * from Evaluate through FindEntry to Lookup, then Expand fills the placeholders and recurses into
 * nested entries. The service is a global object that Reset deletes, so code that may run later
 * checks that it still exists.
 */
#include "platform/localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace platform {
namespace {

Localization* g_localization = nullptr;
uint64_t g_serial = 0;
// Listener ids are unique for the whole process, so an id kept across a Reset can never
// remove somebody else's listener.
int g_nextListener = 1;

// Also ends entries that refer to each other in a circle: depths 0 to 7 may pull in another entry,
// depth 8 may not.
constexpr int kMaxNesting = 8;

// The first variable that is set and not empty decides, even if it yields no language.
// "vi_VN.UTF-8" stops at the underscore and gives "vi"; "C.UTF-8" gives "c", which counts as no
// language.
std::string LanguageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    std::string code;
    // The casts matter: isalpha and tolower are undefined for negative char values.
    for (const char* p = value; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p) {
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    }
    if (code == "c" || code == "posix") code.clear();
    return code;
  }
  return "";
}

}  // namespace

Localization& Localization::Instance() {
  if (!g_localization) g_localization = new Localization();
  return *g_localization;
}

Localization* Localization::TryInstance() {
  return g_localization;
}

// References from Instance and pointers from SelectedLocale dangle after this.
void Localization::Reset() {
  delete g_localization;
  g_localization = nullptr;
}

Localization::Localization()
    : folder_((Resources::Root() / "localization").string()),
      systemLanguage_(LanguageFromEnvironment()),
      serial_(++g_serial) {}

void Localization::SetFolder(std::string folder) {
  folder_ = std::move(folder);
}
void Localization::SetSystemLanguage(std::string code) {
  systemLanguage_ = std::move(code);
}

void Localization::Initialize() {
  if (initialized_ || systemId_) return;
  uint64_t serial = serial_;
  // The system may still run after a Reset, so it holds the serial instead of this. It then finds
  // no instance, or one with another serial, and does nothing.
  systemId_ = Engine::Instance().AddSystem(FramePhase::Input, [serial] {
    if (g_localization && g_localization->serial_ == serial) g_localization->InitializeNow();
  });
}

void Localization::InitializeNow() {
  if (initialized_) return;
  if (systemId_) {
    Engine::Instance().RemoveSystem(systemId_);
    systemId_ = 0;
  }
  Load();
  // Set before Select, because listeners ask for texts at once: RefreshString would otherwise keep
  // waiting, and GetLocalizedString would load everything again.
  initialized_ = true;

  // A requested code wins over the device language, which wins over the fallback. With en and vi
  // listed, no request and device "vi", the index becomes 1; an unlisted request also gives way to
  // the device language.
  int index = fallback_;
  auto byCode = [&](const std::string& code) {
    for (size_t i = 0; i < locales_.size(); ++i) {
      if (locales_[i].code == code) return static_cast<int>(i);
    }
    return -1;
  };
  if (int chosen = byCode(requested_); chosen >= 0) {
    index = chosen;
  } else if (int device = byCode(systemLanguage_); device >= 0) {
    index = device;
  }
  requested_.clear();
  Select(index);

  // Taken out of the member first, so a callback may safely call WhenInitialized itself. They run
  // after the first Select, so a callback that picks another language causes a second
  // notification.
  auto callbacks = std::move(whenInitialized_);
  whenInitialized_.clear();
  for (auto& callback : callbacks) callback();
}

void Localization::WhenInitialized(std::function<void()> callback) {
  if (!callback) return;
  if (initialized_) {
    callback();
    return;
  }
  whenInitialized_.push_back(std::move(callback));
  Initialize();
}

// A ContentError is logged and contained here, and locales_ then still has at least one entry, so
// Select has a valid index.
void Localization::Load() {
  locales_.clear();
  tables_.clear();
  fallback_ = 0;
  std::filesystem::path folder(folder_);
  try {
    Json list = Resources::LoadJson((folder / "languages.json").string());
    ContentReader reader(list, "localization/languages.json");
    for (const auto& entry : reader.Array("languages")) {
      locales_.push_back({entry.Get<std::string>("code"), entry.Get<std::string>("name")});
    }
    if (locales_.empty()) reader.Fail("languages", "expected at least one language");
    std::string fallback = reader.Get<std::string>("fallback", locales_.front().code);
    auto it = std::find_if(locales_.begin(), locales_.end(),
                           [&](const Locale& l) { return l.code == fallback; });
    if (it == locales_.end()) reader.Fail("fallback", "'" + fallback + "' is not in languages");
    fallback_ = static_cast<int>(it - locales_.begin());
  } catch (const ContentError& e) {
    // The game still runs and shows keys, which makes the problem plain on screen too.
    Log::Error(std::string("localization: ") + e.what());
    // Replaces whatever was read before the error. fallback_ is still 0, being set last in the try
    // block, so it fits this single entry.
    locales_ = {{"en", "English"}};
  }

  // Sized up front so tables_ and locales_ share indexes: a language whose file is missing keeps
  // an empty slot, and its lookups go to the fallback.
  tables_.resize(locales_.size());
  for (size_t i = 0; i < locales_.size(); ++i) {
    std::string file = "localization/" + locales_[i].code + ".json";
    auto path = folder / (locales_[i].code + ".json");
    if (!std::filesystem::exists(path)) {
      Log::Error("localization: missing table file " + file);
      continue;
    }
    try {
      Json json = Resources::LoadJson(path.string());
      if (!json.is_object()) throw ContentError(file, "", "expected an object of tables");
      for (const auto& [tableName, entries] : json.items()) {
        if (!entries.is_object()) {
          throw ContentError(file, tableName, "expected an object of entries");
        }
        auto& table = tables_[i].tables[tableName];
        for (const auto& [key, text] : entries.items()) {
          if (!text.is_string()) {
            throw ContentError(file, tableName + "." + key,
                               std::string("expected a text, found ") + JsonTypeName(text));
          }
          // Stored as they are read, so entries before a bad one stay usable while the rest of
          // that file is skipped.
          table[key] = text.get<std::string>();
        }
      }
    } catch (const ContentError& e) {
      Log::Error(std::string("localization: ") + e.what());
    }
  }
}

const Locale* Localization::SelectedLocale() const {
  return selected_ >= 0 ? &locales_[selected_] : nullptr;
}

void Localization::SetSelectedLocale(int index) {
  if (!initialized_) {
    // Only a code survives until the list is known, so an index is checked on arrival.
    WhenInitialized([this, index] { SetSelectedLocale(index); });
    return;
  }
  if (index < 0 || index >= static_cast<int>(locales_.size())) {
    Log::Warning("localization: no language at index " + std::to_string(index));
    return;
  }
  if (index != selected_) Select(index);
}

void Localization::SetSelectedLocale(const std::string& code) {
  if (!initialized_) {
    // Only the last code given before initialisation is kept.
    requested_ = code;
    Initialize();
    return;
  }
  for (size_t i = 0; i < locales_.size(); ++i) {
    if (locales_[i].code == code) {
      SetSelectedLocale(static_cast<int>(i));
      return;
    }
  }
  Log::Warning("localization: no language '" + code + "'");
}

// Does no range check and notifies even if the index is unchanged; callers see to both.
void Localization::Select(int index) {
  selected_ = index;
  // A listener may add or remove listeners (a text re-rendering may rebuild a list).
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) {
    // The loop walks a copy, so a listener removed by an earlier one is skipped here, and one
    // added meanwhile waits for the next change. The locale is read afresh for each call, so after
    // a nested Select the remaining listeners get the newer language.
    bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                  [id = id](const auto& l) { return l.first == id; });
    if (stillThere && listener) listener(locales_[selected_]);
  }
}

int Localization::AddSelectedLocaleChanged(std::function<void(const Locale&)> listener) {
  int id = g_nextListener++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Localization::RemoveSelectedLocaleChanged(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// The result points into the table, and is null for a bad index, an unknown table or an unknown
// key.
const std::string* Localization::Lookup(int locale, const std::string& table,
                                        const std::string& key) const {
  if (locale < 0 || locale >= static_cast<int>(tables_.size())) return nullptr;
  const auto& tables = tables_[locale].tables;
  auto t = tables.find(table);
  if (t == tables.end()) return nullptr;
  auto e = t->second.find(key);
  return e == t->second.end() ? nullptr : &e->second;
}

// An entry with an empty text counts as found and does not go to the fallback. Before
// initialisation there are no tables, so nothing is found.
std::optional<std::string> Localization::FindEntry(const std::string& table,
                                                   const std::string& key) const {
  int locale = selected_ >= 0 ? selected_ : fallback_;
  if (const std::string* text = Lookup(locale, table, key)) return *text;
  if (locale != fallback_) {
    if (const std::string* text = Lookup(fallback_, table, key)) {
      WarnOnce("'" + table + "/" + key + "' has no " + locales_[locale].code + " text, showing " +
               locales_[fallback_].code);
      return *text;
    }
  }
  return std::nullopt;
}

std::string Localization::Evaluate(const std::string& table, const std::string& key,
                                   const LocalizationVariables& variables) const {
  auto text = FindEntry(table, key);
  if (!text) {
    WarnOnce("no entry '" + table + "/" + key + "'");
    return key;
  }
  return Expand(*text, table, variables, 0);
}

// Scans once from left to right: "{{x}} {n}" with n = 3 gives "{x} 3". Texts put in from variables
// are not scanned again, so braces in them stay, while referenced entries are expanded with depth
// + 1.
std::string Localization::Expand(const std::string& text, const std::string& table,
                                 const LocalizationVariables& variables, int depth) const {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      out += c;  // "{{" and "}}" stand for the braces themselves
      ++i;
      continue;
    }
    size_t close = c == '{' ? text.find('}', i + 1) : std::string::npos;
    // A brace without a partner is ordinary text.
    if (close == std::string::npos) {
      out += c;
      continue;
    }
    std::string name = text.substr(i + 1, close - i - 1);
    std::string placeholder = text.substr(i, close - i + 1);
    // The loop's own increment then steps past the closing brace, whichever branch is taken.
    i = close;

    if (!name.empty() && name[0] == '@') {
      // Another entry, "{@key}" in this table or "{@Table/key}"; it sees the same variables.
      std::string ref = name.substr(1), refTable = table;
      // "{@Items/sword}" looks up "sword" in "Items". That table is also passed on, so a plain
      // "{@key}" inside the entry refers to "Items".
      if (auto slash = ref.find('/'); slash != std::string::npos) {
        refTable = ref.substr(0, slash);
        ref = ref.substr(slash + 1);
      }
      auto entry = depth < kMaxNesting ? FindEntry(refTable, ref) : std::nullopt;
      if (!entry) {
        WarnOnce(depth < kMaxNesting ? "no entry '" + refTable + "/" + ref + "'"
                                     : "entries nest too deep at '" + refTable + "/" + ref + "'");
        out += ref;
        continue;
      }
      out += Expand(*entry, refTable, variables, depth + 1);
      continue;
    }

    auto it = variables.find(name);
    if (it == variables.end()) {
      // Left in place: a designer sees which variable the code did not set.
      WarnOnce("no variable '" + name + "' for '" + table + "' text \"" + text + "\"");
      out += placeholder;
      continue;
    }
    const LocalizationValue& value = it->second;
    if (auto* s = std::get_if<std::string>(&value)) {
      out += *s;
    } else if (auto* n = std::get_if<int>(&value)) {
      out += std::to_string(*n);
    } else if (auto* nested = std::get_if<std::shared_ptr<const LocalizedString>>(&value)) {
      // A nested string uses its own table and variables, not the outer ones. The pointer must not
      // be null; Add always makes an object for it.
      const LocalizedString& inner = **nested;
      if (inner.IsEmpty()) continue;
      auto entry = depth < kMaxNesting ? FindEntry(inner.tableReference(), inner.entryReference())
                                       : std::nullopt;
      out += entry ? Expand(*entry, inner.tableReference(), inner.variables(), depth + 1)
                   : inner.entryReference();
    }
  }
  return out;
}

// Compares whole messages, so the same missing variable in two texts warns twice.
void Localization::WarnOnce(const std::string& what) const {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  Log::Warning("localization: " + what);
}

// The target keeps its own handlers but does not call them; RefreshString gives them the new text.
LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
  if (this != &other) {
    table_ = other.table_;
    entry_ = other.entry_;
    variables_ = other.variables_;
  }
  return *this;
}

// The service's listener holds this, so it must go before the object does.
LocalizedString::~LocalizedString() {
  Unsubscribe();
}

void LocalizedString::SetReference(std::string table, std::string entry) {
  table_ = std::move(table);
  entry_ = std::move(entry);
  // Without handlers nobody needs the text, and the service is not started for it.
  if (!handlers_.empty()) RefreshString();
}

void LocalizedString::Add(const std::string& name, std::string text) {
  variables_.insert_or_assign(name, std::move(text));
}

void LocalizedString::Add(const std::string& name, int value) {
  variables_.insert_or_assign(name, value);
}

// Stores a copy, so later changes to the nested string do not show here. As with the other Add
// overloads, handlers hear of it only at the next refresh or language change.
void LocalizedString::Add(const std::string& name, const LocalizedString& nested) {
  variables_.insert_or_assign(name, std::make_shared<const LocalizedString>(nested));
}

bool LocalizedString::Remove(const std::string& name) {
  auto it = variables_.find(name);
  if (it == variables_.end()) return false;
  variables_.erase(it);
  return true;
}

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return "";
  Localization& l = Localization::Instance();
  // May load files and notify listeners within this call.
  l.InitializeNow();
  return l.Evaluate(table_, entry_, variables_);
}

int LocalizedString::AddStringChanged(std::function<void(const std::string&)> handler) {
  int id = nextHandler_++;
  handlers_.emplace_back(id, handler);
  // Subscribed before Initialize, so the first language notification cannot be missed.
  Subscribe();
  Localization& l = Localization::Instance();
  if (l.IsInitialized()) {
    if (handler) handler(GetLocalizedString());
  } else {
    l.Initialize();  // the first text comes with the first language notification
  }
  return id;
}

void LocalizedString::RemoveStringChanged(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  if (handlers_.empty()) Unsubscribe();
}

void LocalizedString::RefreshString() {
  Localization& l = Localization::Instance();
  if (!l.IsInitialized()) {
    l.Initialize();
    return;
  }
  std::string text = GetLocalizedString();
  // Copied so handlers may add or remove handlers. Unlike in Select, one removed during the loop
  // still gets this text.
  auto handlers = handlers_;
  for (auto& [id, handler] : handlers) {
    if (handler) handler(text);
  }
}

void LocalizedString::Subscribe() {
  // Listener ids start at 1, so 0 means not subscribed.
  if (localeListener_) return;
  localeListener_ =
      Localization::Instance().AddSelectedLocaleChanged([this](const Locale&) { RefreshString(); });
}

void LocalizedString::Unsubscribe() {
  if (!localeListener_) return;
  // TryInstance avoids creating a service just to leave it. After a Reset, a new instance does not
  // know the id and ignores it.
  if (Localization* l = Localization::TryInstance())
    l->RemoveSelectedLocaleChanged(localeListener_);
  localeListener_ = 0;
}

}  // namespace platform
