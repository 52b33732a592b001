#include "looks.h"

#include <set>
#include <stdexcept>

namespace mapgen {
namespace {

// Parts as every person look has them; the held item and the effect bubble are shown by the
// animations (carrying food, cooking, sleeping).
Json Parts() {
  return Json::array({
      Json{{"name", "shadow"}, {"position", Json::array({0, 0})}},
      Json{{"name", "body"}, {"position", Json::array({0, 0.3})}},
      Json{{"name", "head"}, {"position", Json::array({0, 0.75})}},
      Json{{"name", "item"},
           {"position", Json::array({0.28, 0.5})},
           {"scale", Json::array({0.6, 0.6})}},
      Json{{"name", "effect"},
           {"position", Json::array({0.2, 1.15})},
           {"scale", Json::array({0.5, 0.5})}},
  });
}

Json Skin(const std::string& body, const std::string& head) {
  // Faces are emoji: the sad, talking and sleeping entries show the same face, the animations
  // carry the mood (a droop, a nod, the sleep bubble).
  return Json{{"shadow", "shadow"}, {"body", body},        {"head", head},
              {"head_sad", head},   {"head_talk", head},   {"head_sleep", head},
              {"item", ""},         {"item_tray", "tray"}, {"item_pan", "pan"},
              {"effect", ""},       {"effect_zzz", "zzz"}};
}

}  // namespace

std::vector<GeneratedLook> GenerateLooks(const Json& description, const std::string& file) {
  std::vector<GeneratedLook> out;
  std::set<std::string> names;
  try {
    for (const Json& l : description.at("looks")) {
      const std::string name = l.at("name").get<std::string>();
      if (!names.insert(name).second) throw std::runtime_error(file + ": two looks named " + name);
      const std::string head = l.at("head").get<std::string>();
      const std::string body = l.at("body").get<std::string>();
      const std::string headBack = l.at("headBack").get<std::string>();
      const std::string bodyBack = l.value("bodyBack", body);
      Json skins;
      skins["Front"] = Json{{"sprites", Skin(body, head)}};
      // From behind the body is drawn over the held item, so a carried plate peeks out.
      skins["Back"] =
          Json{{"sprites", Skin(bodyBack, headBack)},
               {"drawOrder", Json::array({"shadow", "item", "body", "head", "effect"})}};
      Json look;
      look["parts"] = Parts();
      look["skins"] = std::move(skins);
      look["defaultSkin"] = "Front";
      look["motions"] = "skeletons/human_motions.json";
      out.push_back({"skeletons/" + name + ".json", std::move(look)});
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
  return out;
}

}  // namespace mapgen
