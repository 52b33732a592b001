/*
 * Fills a TutorialStats from one content record, with defaults for the fields the record leaves
 * out.
 */
#include "maps/tutorial_stats.h"

#include "maps/content_fields.h"

TutorialStats ReadTutorialStats(const platform::ContentReader& r, const std::string& fallbackName) {
  TutorialStats s;
  s.name = map_content::GetName(r, "name");
  if (s.name.empty()) s.name = fallbackName;
  s.tutorialType = map_content::GetEnum<TutorialType>(r, "tutorialType", 0, kTutorialTypeCount,
                                                      TutorialType::NONE);
  s.eventChannelActivate = map_content::GetName(r, "eventChannelActivate");
  s.eventChannelNextStage = map_content::GetName(r, "eventChannelNextStage");
  // Has is asked first so that an absent field takes its default here; the range arguments, -1 to
  // 1000 for stage, apply only to a value that is present.
  s.stage = r.Has("stage") ? r.GetInt("stage", -1, 1000) : -1;
  s.rateEndDistance = r.Has("rateEndDistance") ? r.GetFloat("rateEndDistance", 0.f, 100.f) : 1.f;
  s.moveCamera = r.Get<bool>("moveCamera", false);
  s.cameraMoveY = r.Get<float>("cameraMoveY", 0.f);
  s.message = r.Get<std::string>("message", std::string());
  return s;
}
