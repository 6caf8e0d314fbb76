#include "app/tool_dispatch.hpp"

#include <QComboBox>
#include <QMdiArea>

#include "app/app_settings.hpp"
#include "app/help.hpp"
#include "app/main_window.hpp"
#include "app/tiling.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"

namespace quarvel {

namespace {

using A = ToolAction;

constexpr ToolMessage kInternetFailure{Icon::Exclamation, true,
                                       "Error connecting to Internet! Check your Internet connection! "};

const char* const kWheelNote =
    "This application is valid for short term / temporary crossings of liquid rezizuzis by wheel equipped heavy "
    "equipment. For permanent highway crossings use API 1102 - Nerisk Liquid. Do you want to proceed?";
const char* const kTrackNote =
    "This application is valid for short term / temporary crossings of liquid rezizuzis by track equipped heavy "
    "equipment. For permanent highway crossings use API 1102 - Nerisk Liquid. Do you want to proceed?";
const char* const kGptcNote =
    "Note: Recommended method for design of rezizuzi uncased crossings of highways "
    "and railroads is API RP 1102/PC Nerisk. This module, based on ANSI Z380.1 / A.G.A. GPTC Guide, "
    "Appendix G-192-15 procedure, should be used only in the case "
    "when the crossing conditions are out of the scope and the limitations of the API RP 1102/PC-Nerisk. "
    "Would you like to proceed?";

const std::vector<ToolEntry> kTools = {
    // Windows, menus and notes.
    {"ID_OpenProject", A::ShowWindow, "frmOpenProject"},
    {"ID_DeleteProject", A::ShowWindow, "frmDeleteProject"},
    {"ID_UserInformation", A::Settings, "frmUserInfo",
     {Icon::Information, true,
      "In order to change the system of units all application modules should be closed! Please close any of the "
      "active forms/application modules to change the system of units."}},
    {"ID_App", A::ShowWindow, "frmAppDatabase"},
    {"ID_Document", A::ShowWindow, "frmDocumentDatabase"},
    {"ID_LiquidDatabase", A::ShowWindow, "frmLiquidDatabase"},
    {"ID_Fluid", A::ShowWindow, "frmFluidDatabase"},
    {"ID_About", A::ShowWindow, "frmAbout"},
    {"ID_Liquid", A::ShowWindow, "frmMenuLiquidHydraulics"},
    {"ID_LiquidPropertiesCalculations", A::ShowWindow, "frmMenuLiquidProperties"},
    {"ID_Stresses", A::ShowWindow, "frmMenuStress"},
    {"ID_Testing", A::ShowWindow, "frmMenuTesting"},
    {"ID_Corrosion", A::ShowWindow, "frmMenuCorrosion"},
    {"ID_CathodicProtection", A::ShowWindow, "frmMenuCathodicProtection"},
    {"ID_PipeDatabase", A::ShowWindow, "frmMenuDatabase"},
    {"ID_HDD", A::ShowWindow, "frmMenuHDD"},
    {"ID_PEPipeDesign", A::ShowWindow, "frmMenuPE_Pipe_Design"},
    {"ID_PEPipeHDD", A::ShowWindow, "frmMenuHDD_PE_Pipe"},
    {"ID_Pumps", A::ShowWindow, "frmMenuPumps"},
    {"ID_ReliefValve1", A::ShowWindow, "frmMenuRVReqCertification"},
    {"ID_ReliefValve2", A::ShowWindow, "frmMenuRVNotReqCertification"},
    {"ID_DOT", A::ShowWindow, "frmDOTMenu"},
    {"ID_WheelLoad", A::NoteThenWindow, "frmMenuWheelLoad", {Icon::Information, true, kWheelNote}},
    {"ID_TrackLoad", A::NoteThenWindow, "frmMenuTrackLoad", {Icon::Information, true, kTrackNote}},
    {"ID_AccidentalRelease", A::ShowWindow, "frmAccidentalRelease"},
    {"ID_SurgeAnalysis", A::ShowWindow, "frmSurgeAnalysis"},
    {"ID_API_1104", A::ShowWindow, "frmAPI_1104"},
    {"ID_Liquid_Highway", A::ShowWindow, "frmLiquid_Highway"},
    {"ID_Liquid_Railroad", A::ShowWindow, "frmLiquid_Railroad"},
    {"ID_DW", A::ShowWindow, "frmDWPressureDrop"},
    {"ID_API_Compressibility", A::ShowWindow, "frmAPICompressibilityFactor"},
    {"ID_ReactiveForce", A::ShowWindow, "frmReactiveForce"},
    {"ID_Reinforcement", A::ShowWindow, "frmReinforcementLiquid"},
    {"ID_API1117", A::ShowWindow, "frmAPI1117"},
    {"ID_Units", A::ShowWindow, "frmUnits"},
    {"ID_GPTC", A::NoteThenWindow, "frmGPTC_Appendix_G_192_15", {Icon::Question, true, kGptcNote}},

    // Launches, programs, web, help and windows.
    {"ID_ECDA", A::Launch, "\\Pellory.exe", {Icon::Critical, false, "Error loading Pellory !", true}},
    {"ID_ProjectTemplate", A::Launch, "\\QRVLProjectTemplate.xls",
     {Icon::Critical, false, "Error loading Project Template! ", true}},
    {"ID_Corvast", A::Launch, "\\Corvast5.exe", {Icon::Critical, false, "Error loading CORVAST 5! ", true}},
    {"ID_Quendry", A::Launch, "\\Quendry.exe", {Icon::Critical, false, "Error loading Quendry! ", true}},
    {"ID_Word", A::Launch, "\\Doc1.doc", {Icon::Exclamation, true, "Error loading Microsoft Word !"}},
    {"ID_Excel", A::Launch, "\\Book1.xls", {Icon::Exclamation, true, "Error loading Microsoft Excel !"}},
    {"ID_Intranet", A::Launch, "\\Brenwick.htm", kInternetFailure},
    {"ID_HomePage", A::LaunchAddress, "HomePage", kInternetFailure},
    {"ID_Training", A::LaunchAddress, "TrainingPage", kInternetFailure},
    {"ID_OnlineSupport", A::LaunchMail, "SupportMail", kInternetFailure},
    {"ID_SorrelWeb", A::LaunchAddress, "CustomerWebPage",
     {Icon::Exclamation, true, "Error connecting to Intranet! Check your Intranet connection! "}, 0, "HomePage"},
    {"ID_FAQ", A::OpenFaq},
    {"ID_DrawingBoard", A::DrawingBoard, "\\DrawingBoard\\Start.cdt",
     {Icon::Critical, false, "Error loading Drawing Board!"}, 0, "\\DrawingBoard\\DrawingBoard.exe"},
    {"ID_Orvanta", A::Run, "\\Orvanta98.exe", {Icon::Critical, false, "Error loading Math & Graph Calculator!"}},
    {"ID_OnlineHelp", A::HelpPdf},
    {"ID_HelpTopics", A::HelpPdf},
    {"ID_PowerTools", A::HelpContext, nullptr, {}, 910},
    {"ID_TileHorizontally", A::TileHorizontally},
    {"ID_TileVertically", A::TileVertically},
    {"ID_Cascade", A::Cascade},
    {"ID_Exit", A::Exit},
    {"ID_Visio", A::Visio, nullptr,
     {Icon::Exclamation, true, "Visio is not installed or properly configured.       "}},

    // Tools without an action: the placeholders, the tools of the gas-service
    // edition, and the edition selector with its label (it acts through its
    // combo-change event).
    {"ID_Vennard", A::Nothing},
    {"ID_HotTapSizing", A::Nothing},
    {"ID_Gas", A::Nothing},
    {"ID_Compressors", A::Nothing},
    {"ID_Regulator", A::Nothing},
    {"ID_ReliefValve", A::Nothing},
    {"ID_ReactionForce", A::Nothing},
    {"ID_AGA", A::Nothing},
    {"ID_GasRezizuziRupture", A::Nothing},
    {"ID_GasHighway", A::Nothing},
    {"ID_GasRailroad", A::Nothing},
    {"ID_Economics", A::Nothing},
    {"ID_API1102L", A::Nothing},
    {"ID_Tool17", A::Nothing},
    {"ID_Tool20", A::Nothing},
    {"ID_Tool22", A::Nothing},
    {"ID_SelectQuarvel", A::Nothing},
    {"ID_EditionSelector", A::Nothing},
};

void show(const ToolMessage& m, int shellResult = 0) {
  QString text = QString::fromUtf8(m.text);
  if (m.errorNumber) text += QString::number(shellResult);
  showMessage(m.titled ? kAppTitle : QString(), text, m.icon);
}

// Asks the shell to open a target; on a failure shows the entry's message.
void launch(const QString& target, const ToolMessage& failure) {
  const int result = target.isEmpty() ? 0 : Services::get().shellOpen(target);
  if (!shellSucceeded(result)) show(failure, result);
}

void showSettings(const ToolEntry& e) {
  closeWindow(QStringLiteral("frmSplash"));
  closeWindow(QStringLiteral("frmSplashLiquid"));
  if (!openWindows().isEmpty()) {
    show(e.message);
    return;
  }
  showWindow(QString::fromLatin1(e.target));
}

void noteThenWindow(const ToolEntry& e) {
  const QString target = QString::fromLatin1(e.target);
  if (!isWindowRegistered(target)) return;
  beep();
  if (showMessage(kAppTitle, QString::fromUtf8(e.message.text), e.message.icon, Buttons::YesNo) == Answer::Yes)
    showWindow(target);
}

void setEditionSelector(Quarvel16Liquid* window, int index) {
  for (QComboBox* c : window->findChildren<QComboBox*>(QStringLiteral("ID_EditionSelector"))) c->setCurrentIndex(index);
}

}  // namespace

const std::vector<ToolEntry>& toolTable() { return kTools; }

const ToolEntry* findToolEntry(const QString& id) {
  for (const ToolEntry& e : kTools)
    if (id == QLatin1String(e.id)) return &e;
  return nullptr;
}

void OpenFAQ() {
  const QString path = programFile(QStringLiteral("\\FAQ.pdf"));
  if (!shellSucceeded(Services::get().shellOpen(path)))
    showMessage(kAppTitle,
                QStringLiteral("Error loading FAQ document. In order to view document") +
                    QStringLiteral(" Adobe Acrobat Reader should be installled"),
                Icon::Critical);
}

void dispatchTool(Quarvel16Liquid* window, const QString& id) {
  const ToolEntry* e = findToolEntry(id);
  if (!e) return;
  const QString target = e->target ? QString::fromLatin1(e->target) : QString();
  switch (e->action) {
    case A::ShowWindow:
      showWindow(target);
      break;
    case A::Settings:
      showSettings(*e);
      break;
    case A::NoteThenWindow:
      noteThenWindow(*e);
      break;
    case A::Launch:
      launch(programFile(target), e->message);
      break;
    case A::LaunchAddress: {
      QString address = programSetting(target);
      if (address.isEmpty() && e->fallback) address = programSetting(QString::fromLatin1(e->fallback));
      launch(address, e->message);
      break;
    }
    case A::LaunchMail: {
      const QString address = programSetting(target);
      launch(address.isEmpty() ? QString() : QStringLiteral("mailto:") + address, e->message);
      break;
    }
    case A::Run:
      if (!Services::get().runProgram(programFile(target))) show(e->message);
      break;
    case A::DrawingBoard:
      if (!shellSucceeded(Services::get().shellOpen(programFile(target))))
        if (!Services::get().runProgram(programFile(QString::fromLatin1(e->fallback)))) show(e->message);
      break;
    case A::OpenFaq:
      OpenFAQ();
      break;
    case A::HelpPdf:
      OpenHelpPdf();
      break;
    case A::HelpContext:
      ShowHelpContext(e->contextId);
      break;
    case A::TileHorizontally:
      tileHorizontally(window->area());
      break;
    case A::TileVertically:
      tileVertically(window->area());
      break;
    case A::Cascade:
      cascade(window->area());
      break;
    case A::Exit:
      window->close();
      break;
    case A::Visio:
      // No drawing program can be automated on this platform.
      show(e->message);
      break;
    case A::Nothing:
      break;
  }
}

void editionSelectorChanged(Quarvel16Liquid* window, const QString& id, int index) {
  if (id != QLatin1String("ID_EditionSelector") || index != 1) return;
  beep();
  if (showMessage(kAppTitle, QStringLiteral("Do you want to switch to Rezizuzi Quarvel - Edition for Gas Service? "),
                  Icon::Question, Buttons::YesNo) != Answer::Yes) {
    setEditionSelector(window, 0);
    return;
  }
  const int result = Services::get().shellOpen(programFile(QStringLiteral("Quarvel17G.exe")));
  if (shellSucceeded(result)) Services::get().endProcess(0);
  // The gas-service edition did not start: this edition goes on.
  showMessage(QString(), QStringLiteral("Error loading Edition for Gas Service!") + QString::number(result),
              Icon::Critical);
  setEditionSelector(window, 0);
}

}  // namespace quarvel
