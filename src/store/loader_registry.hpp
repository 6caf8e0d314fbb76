#pragma once
// The loaders of the saving windows by window name.  Open Project calls
// the loader of the window named by the chosen index row; each calculation
// registers its loaders from a static initialiser:
//   static const bool reg = (store::registerLoader("frmDWD", LoadDWD), true);
// A loader may come with the caption of its window, which Open Project and
// Delete Project show beside a project name that several windows saved.

#include <QString>
#include <functional>

namespace quarvel::store {

// Reads SelectedProject, shows and fills its window from the saved rows,
// and clears SelectedProject.
using ProjectLoader = std::function<void()>;
// The window's caption at design; asked for only when a list is built.
using WindowCaption = std::function<QString()>;

void registerLoader(const QString& formId, ProjectLoader loader, WindowCaption caption = {});
// The loader of exactly that window name; nullptr if it has none.
const ProjectLoader* loaderFor(const QString& formId);
// The caption registered for that window name; the name itself without one.
QString windowCaptionOf(const QString& formId);

}  // namespace quarvel::store
