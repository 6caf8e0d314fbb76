/*
 * Keeps one map from window name to loader and caption, shared by registration and both lookups.
 */
#include "store/loader_registry.hpp"

#include <map>

namespace quarvel::store {

namespace {
struct Registered {
  ProjectLoader loader;
  WindowCaption caption;
};

std::map<QString, Registered>& loaders() {
  // Built on first use, so static initialisers of other source files can register in whatever
  // order they run.
  static std::map<QString, Registered> m;
  return m;
}
}  // namespace

void registerLoader(const QString& formId, ProjectLoader loader, WindowCaption caption) {
  // Registering a name again replaces both its loader and its caption.
  loaders()[formId] = Registered{std::move(loader), std::move(caption)};
}

const ProjectLoader* loaderFor(const QString& formId) {
  const auto it = loaders().find(formId);
  // The pointer leads into the map's own node, so adding other names leaves it valid.
  return it == loaders().end() || !it->second.loader ? nullptr : &it->second.loader;
}

QString windowCaptionOf(const QString& formId) {
  const auto it = loaders().find(formId);
  if (it == loaders().end() || !it->second.caption) return formId;
  const QString caption = it->second.caption();
  return caption.isEmpty() ? formId : caption;
}

}  // namespace quarvel::store
