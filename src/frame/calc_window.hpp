#pragma once
// The calculation window: every calculation of the program is one
// description (WindowDef) from which this frame builds the window and does
// the common work: the load step, Calculate's reading of the inputs with the
// beep and focus, writing the results through their display masks, the
// out-of-range trap, Save, reopening a saved project and the report.
//
// A window's own code is its description and its formula; the formula lives
// in a file of its calculation (`*_math.hpp/.cpp`) that includes no Qt header.
//
// The frame's files, one job each:
//   window_def.hpp          the description (WindowDef, BoxDef, StepDef, ...)
//                           and its shorthands (inputBox, resultBox, ...);
//                           WindowDef in its parts: the boxes, the layout
//                           (LayoutDef), the steps (StepsDef), save
//                           (SaveDef), the report (ReportDef) and the
//                           window's own work at build, load and Clear
//                           (HooksDef)
//   window.hpp              the window as the description's own code sees
//                           it (Window, which CalcWindow is): a window file
//                           includes it and window_def.hpp, not this header
//   calc_window.cpp         this class: the controls by name, the texts and
//                           the numbers behind them (box_values.hpp holds the
//                           numbers), grids and charts
//   window_builder.hpp      the builder (WindowBuilder): the widgets made
//                           from the description's layout, once, as the
//                           window is made, and what it hands the window
//                           (BuiltLayout); window_layout.hpp holds the
//                           widgets it is built of
//   calc_window_layout.cpp  the built window's page changes with the pages'
//                           hooks, and its focus chain, laid once it shows
//   step_engine.hpp         the steps' rules, no widget: what each step reads
//                           and wrote, what a change of an input empties,
//                           what a stop leaves (step_def.hpp: StepDef,
//                           Inputs, Outputs)
//   calc_window_steps.cpp   the load step, and the window as the step engine
//                           sees it
//   calc_window_store.cpp   Save with the texts the window showed, and
//                           reopening a saved project
//   reopening.hpp           a saved row as it is reopened into its window
//                           (Reopening, taken once, by that window alone)
//   shown_texts.hpp         the texts the window showed at Save (ShownTexts)
//                           and their form in the store
//   remembered_text.hpp     which of them comes back into a reopened box
//   calc_window_report.cpp  the report
//
// A complete window, four inputs and one result, saved and reported:
//
//   #include "calc/relief_valve/discharge_force_math.hpp"
//   #include "frame/window.hpp"
//   #include "frame/window_def.hpp"
//   namespace quarvel::relief_valve {
//   namespace {
//   const WindowDef& thrustDef() {
//     static const WindowDef def = [] {
//       WindowDef w;
//       w.name = QStringLiteral("frmThrustAtBlowOff");
//       w.caption = QStringLiteral("Thrust at Blow-Off");
//       w.layout.calculateButton = QStringLiteral("Command2");
//       w.layout.reportButton = QStringLiteral("Command1");
//       w.layout.saveButton = QStringLiteral("Command3");
//       w.boxes = {inputBox(0, "Flowrate [MCFH]", "Flowrate [MCFH]").saved("flowrate", "#,##0.0"), ...,
//                  resultBox(4, "Thrust Force [lbs]", "Thrust Force [lbs]", "########.00")
//                      .saved("thrust_force", "#,##0.00")};
//       w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
//         out.set("thrust_force", ThrustAtBlowOff(in["flowrate"], in["discharge_pressure"],
//                                                 in["diameter_of_opening"], in["gas_specific_gravity"]));
//       };
//       w.save.enabled = true;
//       w.save.required = {"flowrate", "discharge_pressure", "diameter_of_opening",
//                          "gas_specific_gravity", "thrust_force"};
//       w.report.enabled = true;
//       w.report.title = QStringLiteral("Thrust at Blow-Off");
//       w.report.reference = QStringLiteral("Reference: DOT Office of Rezizuzi Safety, Handbook");
//       return w;
//     }();
//     return def;
//   }
//   const CalcWindowRegistration reg("frmThrustAtBlowOff", &thrustDef);
//   }  // namespace
//   }  // namespace quarvel::relief_valve
//
// Without layout.calculateButton, saveButton and reportButton the buttons
// are cmdCalculate, Command1 (Save) and Command4 (Report).  A result box the
// user is not to type into is readOnly.  A report needs its `reference`: the
// report sweep of every window fails on a report without a reference line.
//
// Boxes by key.  A box is named by what it holds, its key: a saved box by
// its column (`.saved("flowrate", loadMask)`, `.savedText(...)` for a column
// of its text), any other box that a formula reads or a step writes by a
// name of its own (`.keyed("thrust_force")`), lower case with underscores,
// unique in the window and no control's name.  The formula looks its inputs
// up by key (in["flowrate"]) and writes its results by key (out.set); a
// step's reads, results and dependsOn, Save's required boxes and every call
// of the window that takes a control's name take a key too.  The control
// name ("Text1(0)") stays the widget's object name: the layout (rows,
// columns, tabOrder, hidden), selectors' and lists' box names, the driver
// scripts and the every-window tables name the control.
// (src/calc/relief_valve/thrust_at_blowoff_window.cpp is this window in full.)
//
// A new window of the usual kind (inputs, one formula, results, Save,
// Report) touches these files, in this order.  A source file, a test and a
// script join the build by where they lie and how they are named: no list
// of files to edit.
//   1. src/calc/<folder>/<subject>_math.hpp and .cpp: the formula, standard
//      C++ only (every *_math.cpp under src/ goes into the library
//      quarvel_math, built without Qt), in US customary units: the boxes
//      declare their quantities and the frame converts (see "Units" below).
//      Only a Metric formula or figure of its own takes the unit system
//      (Units, with the factors of common/units_math.hpp).  <folder> is the
//      subject's folder, an existing one or a new one: a new folder joins
//      the build as it stands.
//   2. src/calc/<folder>/<subject>_window.cpp: the description and its
//      CalcWindowRegistration, as above (common/window_registry): the
//      registration makes the window known by its name to the menus, the
//      toolbar, Open Project and the driver.  A formula that takes the
//      unit system is given the one in force, currentUnits()
//      (common/globals.hpp).
//   3. tests/calc/<folder>/<subject>_math_test.cpp: the formula's cases
//      (every *_math_test.cpp under tests/ goes into quarvel_math_tests,
//      every other *_test.cpp into quarvel_tests).
//   4. tests/driver/scripts/<folder>/*.qdt: the window as the user meets it
//      (every .qdt there runs as a test): reached through its menu (`tool`,
//      `pick`), Calculate, Save, reopened (`project`), the report; a script
//      per unit system where the captions or figures differ.  A script is a
//      transcript: the driver's commands (`units English|Metric`, `user`,
//      `tool ID_...`, `pick`, `set`, `click`, `get`, `answer Yes|No`,
//      `project`, `close`; Driver::command in tests/driver/driver.cpp reads
//      them all), each followed by what it prints as "> " lines ("> beep",
//      "> message Title | text", "> report| ..."); the driver's date is
//      3/7/2025.  The commands piped into build/tests/quarvel-drive print
//      the transcript: check every figure in it against the formula before
//      it becomes the expectation.  relief_valve/thrust_at_blowoff.qdt is a
//      complete one.
//   5. src/app/category_menu.cpp: a `window(caption, name)` row in the list
//      of its category menu.  A menu whose lists differ by unit system
//      (MenuDef::perUnitSystem, as frmMenuStress) has an English and a Metric
//      list: the row goes into each list under which the window is offered
//      (the other menus have one list for both).
//      The menus' items stand again in tests/app/category_menu_test.cpp
//      (expectedMenus(), and kStressMetric for the stress menu's Metric
//      list) and in the scripts that print the menu's items (`items
//      frmMenuStress List1`: app/menus_english.qdt, app/menus_metric.qdt and
//      others; grep the scripts for the menu's last item).  A window of the
//      toolbar has instead a tool in data/layout/SolvaneLiquid.json, its
//      action in src/app/tool_dispatch.cpp and its pair in
//      tests/app/tool_dispatch_test.cpp's kWindowTools; a window opened by a
//      button of another window stands in tests/app/window_reach_test.cpp's
//      kOpenedFromWindows.  That test fails for a registered window that no
//      menu, tool or button reaches under either unit system; a row missing
//      from one list shows only in a script of that unit system.
//   6. src/store/project_store.cpp: an `add(table, kind, index, {window
//      names})` line in the group of its store kind and index table (see
//      "The store" below); windows that share one table are one line.  The
//      count of tables and windows in project_store.hpp's comment follows.
//   7. data/store/projects/<table>.sql or data/store/reports/<table>.sql:
//      the table's CREATE TABLE, in the folder of its kind (below).
//   8. Only where the window needs them, the every-window tables:
//      tests/support/every_window.hpp's kValidInputs, an entry per unit
//      system (only what differs from the defaults; `note` for a finding
//      stated in a message) when 1 typed into each empty input box makes no
//      valid Calculate (a range refused, a list to choose from): without it
//      the report and input sweeps of tests/frame/every_window_test.cpp
//      fail.  A box that no step reads or writes by the window's design is
//      described as notByAStep(box, reason), and one that a step tests for
//      a number although no formula takes its value as checkedOnly(box,
//      reason) (BoxDef::stepUse); any other box that no formula takes fails
//      the sweep of every input.
// The saved-columns test (tests/store/saved_columns_test.cpp), the sweeps of
// every window, the reach test and the focus-order test's Tab from the last
// input to Calculate take a registered window without being told.
//
// The store.  A window that saves names its table in project_store.cpp; the
// table's StoreKind says which file it lies in:
//   ProjectsPair     Projects.db under English, MProjects.db under Metric
//   ReportsPair      Reports.db under English, MReports.db under Metric
//   EnglishProjects  Projects.db whatever the unit system
//   EnglishReports   Reports.db whatever the unit system
// A window whose inputs and results follow the unit system takes a pair.
// One that works and shows US customary units under both (the thrust at
// blow-off, the flume design) takes a fixed English file, so that its rows
// stand in one unit system; Open Project lists them under Metric too.  Save
// also adds a row (project_name, table_name, form_id) to one of the file's
// two index tables, `projects` or `projects_liquid` (IndexTable::Projects,
// ProjectsLiquid).  Projects or Reports, and which index table: the program
// treats them alike (Open Project and Delete Project read both index tables
// of both files of the unit system), so a new window takes those of the
// windows it stands with, its family or its menu: the pumps and the PE pipe
// loads lie in the Reports files; the line solvers, the relief valves and
// the API 1102 crossings index into `projects_liquid`.  Where its menu holds
// both (the stress menu), a window outside those families takes `projects`.
// The SQL of a table lies in the folder of its kind, which cmake/
// ProgramData.cmake builds into the files: data/store/projects/ for
// ProjectsPair and EnglishProjects (into Projects.db and MProjects.db),
// data/store/reports/ for ReportsPair and EnglishReports (into Reports.db and
// MReports.db); a table of a fixed English file so stands, unused, in the
// Metric file too.  data/store/projects_english/ holds what Projects.db
// alone has, the reference table f_wt, and no calculation table;
// data/store/index_tables.sql the two index tables of every project file.
// The columns of a calculation table, in this order:
//   id INTEGER PRIMARY KEY AUTOINCREMENT   the store's own key; never read
//   project_name_form TEXT, project_location TEXT, project_date TEXT,
//   project_notes TEXT                      the project block
//   the saved columns in the order saveColumnsOf gives them (SaveDef::
//   columns, the saved boxes in box order, SaveDef::columnsAfter): REAL for
//   a box's `.saved` and a doubleColumn, TEXT for `.savedText` and a
//   textColumn, INTEGER for a listIndexColumn and an option group's flag.
//   The loader fills them back in that order: a list whose pick writes a box
//   comes before the box (in `columns`), a column that must follow the
//   boxes (a choice that keeps their saved figures) in `columnsAfter`
// (the saved-columns test checks the names and types against the
// description).  The program folder keeps its databases from build to
// build; at start the program gives each project file of an earlier build
// the tables and index tables it lacks, from the same SQL
// (src/store/missing_tables.hpp), and leaves every table it has, rows and
// columns, as it is: a new window's Save finds its table, and a column added
// later to a table that a folder has already does not reach that folder.
//
// Families of like windows start from a builder rather than from WindowDef:
//   frame/single_formula_window (one formula, Frame8/Frame1/Frame2: the
//   cathodic-protection and corrosion-cell windows), darcy_weisbach/line_windows
//   (the line solvers, also Colebrook-White's), flow_equations/flow_equation_window,
//   pumps/pump_frame, testing/testing_windows, buried_pe/pe_load_window,
//   api1102/crossing_window (the highway and railroad crossings) and
//   wheel_track/crossing_load_window (the wheel and track loads).
//
// Tabbed windows.  A larger window is a description too; the frame builds
// its tab control and what stands on its pages:
//
//   Pages.  `pages` makes the tab control `tabControl` ("SSTab1") with one
//   page per PageDef, named "SSTab1(0)", "SSTab1(1)", ... (the driver's
//   `click frmX SSTab1(k)` shows page k; `get frmX SSTab1` prints the
//   current page's caption).  A page's `columns` name, top to bottom, what
//   stands in each column: frames, the project block (projectFrameName), pipe
//   selectors, lists (or their own frames), grids, charts, pictures, labels,
//   buttons; `buttons` is a row at its bottom right; `focus` takes the focus
//   when the page is shown.  With pages, the window's own input and result
//   frames are made only for boxes that name no frame.
//     w.layout.pages = {{"Input Variables", {{"frmProject", "Frame6"}, {"Frame1"}}, {"Command2", "Command1"}},
//                {"Results", {{"Frame4"}, {"Command3", "Command4"}}, {}, false}};
//
//   Frames.  A FrameDef is a captioned group box (`plain`: a bare area) in a
//   page, in another frame, or, named nowhere, in the window's right column.
//   Its `rows` name its contents left to right; a box brings its caption
//   label before it unless the rows name the label; "" is an empty cell and
//   the last name of a row spans the rest.  Without rows, it holds the boxes
//   whose BoxDef::frame names it, one a row.  A FrameDef that names a frame
//   the window makes itself (its input or result frame, a list's frame)
//   makes none: its rows lay that frame out anew (a question between two
//   boxes, a list beside its box).
//     w.layout.frames = {{"Frame1", "Pipe Properties: ", {{"Text1(0)"}, {"Label1(4)", "cboPoisson", "Text1(4)"}}}};
//     w.layout.frames = {{w.layout.inputFrameName, {}, {{"Label1(0)", "", "Text1(0)"}, {"Label2", "Option1", "Option2"}}}};
//
//   Boxes of several arrays.  inputBox("Text12(2)", english, metric) and
//   resultBox("Text13(5)", english, metric, mask) make boxes of other arrays
//   ("Text8" alone: a single box); give BoxDef::label the caption label's
//   name ("Label14(2)"; "-": none) and BoxDef::frame its frame.  `locked`
//   greys a box the user cannot type into, `disabled` greys it text and
//   all; `boldCaption` sets its caption in bold; `reported = false` leaves it
//   out of the default report.  Labels, option buttons (a group per frame),
//   buttons and pictures of their own are LabelDef, OptionDef, ButtonDef and
//   PictureDef, placed by name; OptionDef::onClick runs on the user's click,
//   onSet whenever the button becomes set (the user, the loader, a step).
//   A label a step writes keeps its room from the start: LabelDef::wrapLines
//   its lines, LabelDef::widest the width of its longest line.
//
//   A page's Calculate.  A StepDef is a button (`button`, "Calculate") with
//   its own read order `reads` (boxes by key or name; Inputs by either),
//   its formula, its `results` (emptied with the out-of-range message when the
//   formula throws DomainError) and `opensPage`.  The window's own Calculate
//   (`calculate`, `readOrder`) stays a step like these; it is made only where
//   the description has a formula for it or no steps.  Within a formula,
//   readNumber, refuse + `throw CalcStop{}`, outOfRange and setNumber do the
//   frame's work for a step read in stages; `checkReads` checks each box as
//   it is read (its range), before the next one is read.
//     StepDef s{"Command2"};
//     s.reads = {"span_length", "pipe_weight", "load", "modulus"};
//     s.calculate = [](Window& w, const Inputs& in, Outputs& out) { out.set("deflection", f(in["span_length"])); };
//     s.results = {"deflection"};
//     s.opensPage = 2;
//     w.steps.own = {s};
//   The flume design and PE pull-force windows are worked examples.
//
//   Results stand only with their inputs.  Once a control changes after a
//   Calculate (typed, chosen, clicked, or written by a selector or another
//   step), the results of every step that depends on it are emptied.  A step
//   depends on its `reads`, on its `dependsOn`, on the boxes it read when it
//   last ran, and on every list, option and editable cell that stands on its
//   button's page or an earlier page (in a window without pages: every one),
//   but those the description names in `notRead`; before it has run, on
//   every input box of those pages too.  A text typed into an editable list
//   runs no handler and is no input unless a step's `dependsOn` names the
//   list.  What a control's handler writes into a box the step reads empties
//   the step as the box's own change does.  Its results are its `results`
//   (for the window's own Calculate: the result boxes no other step owns)
//   and whatever it wrote when it last ran beyond its own inputs: boxes,
//   labels, grid cells, charts.  What a step writes into its own inputs does
//   not empty it; what it writes into a later step's input empties that
//   step's results.  A box counts as read when the formula (or a helper it
//   calls) reads it through the window it was given, `Window&`: a helper
//   that reads inputs takes the window so, not as const.  What the formula
//   looks up in its `Inputs` and what it (or the step's `first`) reads
//   through the window counts as taken (`boxesTakenBy`); the every-window
//   test finds an input box that no formula takes, unless the step only
//   tests it for a number.  A step empties nothing while it holds no results
//   (not run since the window loaded, or emptied since): what the user typed
//   into a result box stays.  The load step empties nothing; the loader's
//   results stand with its inputs until one of them changes.
//
//   Values the program writes.  setValue writes a number as a text and keeps
//   the number: while the box shows that text, Calculate, number() and a
//   copy (copyBox) take the full value (a selector's SMYS "206.8" stays
//   206.84271 MPa, a Metric default "19" stays 18.85044 kN/m3); the user's
//   edit replaces it, also where the typed text reads as the program's did.
//   setNumber, Outputs, the steel pipe and liquid selectors write so, and a
//   window writes so a default or a looked-up figure that its mask rounds;
//   setText and setBoxText write a text alone (an empty text holds no
//   number).  Save stores an input with its full value and a result as its
//   mask shows it.  Save keeps with the row what the window showed (the
//   store's shown_texts): reopened, in whichever window of the table's
//   family Open Project chooses, the box of each column the row keeps shows
//   the saving window's text for that column with the saved value behind
//   it, and each list its item of then, where the row is still as it was
//   written and the text reads as its value.  A row without them (an
//   earlier build's, another program's, or one changed since) shows a
//   saved value that the program itself writes there in the program's
//   text, with the value behind it: what the load step or a list the loader
//   sets wrote into it, its default, a pipe selector's or the liquid list's
//   figure, a result through its mask; any other value (a typed one) shows
//   through the column's loadMask with the decimals it needs.  A column's own loadValue shows a number so
//   through Window::showSavedNumber.
//
//   Enabling pages.  PageDef::enabled = false keeps a page disabled at load;
//   the step whose `opensPage` (or the window's `calculateOpensPage`) names
//   it enables it and brings it to the front when the step passes.
//
//   Grids.  A GridDef is a QTableWidget named `name` ("F1Book1"; "F1Book1(2)"
//   in an array) of rows x columns, with column (and row) captions, a
//   `cornerCaption` over the row header, a `footer` row in line with its
//   columns, fixed `cells`, column `masks` and `widths` (the least widths: a
//   column is as wide as its caption and cells need, a long caption wraps,
//   and spare room goes to the columns); `editable` with `locked` cells and
//   `onEdit` after the user's change of a cell.  A cell is addressed as
//   "F1Book1(row,column)" counted from 1, by text/setText/setNumber, by
//   Outputs::set("F1Book1(3,2)", value) through its column's mask, by Save's
//   columns, and by the driver (`get frmX F1Book1(3,2)`, `F1Book1(2)(3,2)`).
//   ReportDef::grids prints grids as tables under their reportHeading.
//
//   Parts of the window's own making.  A PartDef makes a control the frame
//   does not know (a sheet over a model of its own, a helper's chart, a
//   note of several labels) before anything is placed, so that pages and
//   frames place it by name.  PageDef::fill gives a page's height to what
//   grows on it; without it, the frames of a page shorter than its fullest
//   sister grow (their rows spread) down to its foot or its buttons, up to
//   twice their packed height, unless a taller column's grow further;
//   PageDef::stackButtons stands its buttons one above another
//   at its bottom right; `buttonRow` puts the window's buttons in a row
//   under the tab control instead of beside it.
//
//   Charts.  A ChartDef is a QChartView named `name` with a title, axis
//   titles and named line series, at least `width` x `height` and as large
//   as its titles need (frame/property_chart); on a page, charts take the
//   room the window gives.  Outputs::setSeries(chart, series, points) or
//   setSeries() fill a series, the axes fit the points on round ticks; a
//   chart name among a step's results clears it.  The driver's `chart`
//   command reads it; `printButton` (or printChart()) prints it as drawn, in
//   lines and texts in the window's page frame; ReportDef::chart prints it as the
//   report's picture page.  `pens` draws the series in pens of their own,
//   `legend = false` leaves the series' names out.
//
// Windows without pages.  The frame stands the project block, the pipe
// selectors and the lists in the left column, the input and result frames,
// the frames and the row of buttons in the right.  `leftColumn` and
// `rightColumn` put named controls at the top of a column instead, row by
// row (a row of several side by side); `middleColumn` makes a third column
// between the two of the named controls (the inputs between the project
// and the results); `buttonRow` begins the row of buttons with the named
// ones (a Cancel before Calculate).  `hidden` names
// what stands hidden until a step shows it (a box with its caption),
// `focus` the control that takes the window's focus.  numberedFrames(w)
// names the project block Frame8 and the input and result frames Frame1
// and Frame2 (or the frames given), as most windows call them.
//   w.layout.leftColumn = {{"frmProject", "Frame6"}, {"Graph1"}};
//   w.layout.buttonRow = {"Command2", "Command3"};
//
// Units.  A box has its captions per unit system (english, metric), and
// where they differ its Metric display mask and Metric default
// (BoxDef::metricMask, metricDefault); a result written through
// Outputs::set, setNumber or setResult takes the mask of the unit system in
// force.  BoxDef::width gives one box a width of its own.
//   BoxDef b = resultBox(20, "Pipe Weight in Air [lbs/ft]", "Pipe Weight in Air [kN/m]", "#,##0.00");
//   b.metricMask = "#,##0.000";
// A label's and a grid cell's texts per unit system stand in the
// description too (LabelDef::english and metric, GridDef::englishCells and
// metricCells), written by the load step.
//   w.layout.labels = {{.name = "Label4", .english = "Temperature [°F]", .metric = "Temperature [°C]"}};
// A control the window makes itself (a part's label or chart) takes its text,
// a chart its title or axis titles, per unit system from `unitTexts`.
//   w.layout.unitTexts = {{"Graph1", "Deflection [ft]", "Deflection [m]", UnitText::Of::VerticalAxis}};
// Texts that a choice or a Calculate writes per unit system are unit texts
// too: an option's (OptionDef::unitTexts, the captions of the boxes its
// choice renames, UnitText::Of::Caption by key) stand while it is set, a
// step's (StepDef::unitTexts, StepsDef::calculateUnitTexts) are written once
// its formula returns without stopping, "{key}" standing for what that box
// shows.
//   pressure.unitTexts = {{"suction", "Suction Pressure [psi]", "Suction Pressure [MPa]", UnitText::Of::Caption}};
//   w.steps.calculateUnitTexts = {{"Graph1", "At {pressure} [psig]", "At {pressure} [MPa]", UnitText::Of::ChartTitle}};
// A figure a pick writes goes through setNumber: the box's mask, under
// Metric its metricMask, so that the window chooses no mask.  A message
// that names a unit has its Metric title and text beside the English ones
// (CalcMessage::metricTitle, metricText): thrown from a step, or shown
// without stopping by Window::message.
// Under a unit system that is neither "English" nor "Metric" the captions
// and unit texts keep their design texts, and StepsDef::otherUnitSystem
// says what the window computes: as under English (Computes), its texts
// but no figure (WritesNoFigures), or nothing, standing as drawn (AsDrawn).
// `englishCaptions` keeps the English captions under every unit system.
// A window converts nothing.  Where the formula works in US customary
// units and the Metric figure is the same one converted, the box declares
// what it holds (BoxDef::quantity) and the frame converts: a box read
// (Inputs, readNumber) gives its working value, a number written through
// Outputs is shown in the box's unit, by StepsDef::quantities (the common
// factors of common/units_math.hpp, or a window's own figure for one
// quantity); withConvertedDefault makes a Metric default of the English one
// and shownAs quotes a working value in a box's unit (a limit in a message).
//   b.quantity = Quantity::Psi;
//   w.steps.quantities = QuantityTable(Quantity::Psf, 0.04788);
// Where a Metric calculation has a formula or a figure of its own (a
// temperature's offset, a Metric table, a factor of a unit list the user
// picks, a second figure of the window's own), the math keeps it in a
// function named for it that takes the unit system (temperatureBox_F,
// coatingListDensity), with the factors of common/units_math.hpp.  A list's
// pick writes its figure per unit system through ListDef::values and
// metricValues, and a list's frame takes its caption per unit system from
// englishFrameCaption and metricFrameCaption.
//
// Pipe selectors.  A SelectorBinding in `selectors` builds the frame
// frmSelectPipe with the API 5L and ASTM lists (named as the binding's
// suffix and array index say) and names the boxes a pick writes: size, OD,
// wall, grade, SMYS and inside diameter; its own steps (beforeEmptying,
// afterEmptying, after a grade pick) are where a window adds to a pick.
// selector(i) returns it; a page's columns place it by name.
// `insideDiameterShown` shows the API inside-diameter list under the lists,
// Grades::FollowSize picks a size's first grade with the size, and
// `extraRows` places rows of the window's own controls under the lists
// (boxes whose BoxDef::frame is "frmSelectPipe", lists' frames, frames),
// `leadingRows` above the options.
//   pipe.extraRows = {{"Frame3"}, {"fraMaterials"}};
//
// The liquid selector.  `liquid` (a LiquidSelectorBinding) makes the
// liquid list's frame under the project block and the basis list beside
// the gravity box; the load step fills them and picks the liquid of
// chosenAtLoad.  LiquidSelector::of(window) reaches it from a formula.
//
// Save.  SaveDef lists the required boxes (or requiredNow) and the saved
// columns after project_notes in table order; the loader fills them back in
// that order (loadMask, or a column's own saveValue and loadValue).  Its
// refusals: the project details, the first empty required box (pointed out
// as `calculationRefusal` says), a box that holds no number.  A window with
// checks of its own replaces the button's step (SaveDef::step) and runs the
// common Save through save().
//
// Report.  ReportDef gives the title, reference, headings and pairs (by
// default every box in index order but those BoxDef::reported leaves out),
// grids, a picture or chart page.  `frames` prints the pairs as the window's
// frames hold them, under headings (a box with its caption, a label with the
// option that is set); `pairs = false` prints the grids alone.  A window of
// several reports gives the further ones in WindowDef::moreReports, each on
// its own ReportDef::button (previewCaption where its preview's title is not
// the usual one).  A window that prints a layout of its own replaces the
// button's step (ReportDef::step); report() stays the frame's.
//
// Refusals.  Calculate refuses a box that is not numeric with a beep,
// empties it and points it out as `calculateRefusal` says: in place (the
// default), with its page brought to the front (PageOfBox), or leaving the
// tab and focus (Stays).
//
// Hooks of a description, each named for what it does: PageDef::onLeave and
// onShow (a page change, which they may refuse), StepDef::first and
// calculateFirst (written before the boxes are read), ListDef::onPick,
// OptionDef::onClick and onSet, ButtonDef::onClick, GridDef::onEdit, `load`,
// `afterLoad`, `onClear`, SaveDef::afterLoad and the replaced Save and
// Report steps.  What the steps share while the window is open is its state
// (`state = windowState<T>()`, read through state<T>()), never a child
// object found by name.  `helpTopic` gives F1 its topic, `dateReadOnly`
// keeps the project date box for the load step and the loader,
// `selectAll` and BoxDef::selectAll say which boxes select their text on
// focus, `tabOrder` the focus chain: the controls it names first, then the
// others as the layout stands them, each page's inputs before its Calculate,
// the other buttons and the results.  The frame lays the chain once the
// window stands open, after everything that places its parts; the window
// opens with the focus in the chain's first control (or in `focus`).
//
// What a `build` hook may still do: only what no field of the description
// can say, and what serves that one window alone - a text at design that a
// pick of the load step reads, a row above a selector's lists, the font or
// look of a part (a grid's cells, a verdict), a handler the description has
// no field for (a click that reads a chart, a user's edit that ends a
// computed 0), a layout the pages, frames and columns cannot express (two
// frames stacked in one place), a mirror of one box in
// another.  Labels, boxes, buttons, frames, columns, charts, gaps (a part),
// the selectors' rows and the liquid selector have their fields.  A hook never rewires the frame's buttons
// (disconnect), undoes its event filters, connects to its tab control or
// keeps state in the widgets: each of those has its field.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "frame/box_values.hpp"
#include "frame/reopening.hpp"
#include "frame/step_engine.hpp"
#include "frame/window.hpp"
#include "frame/window_builder.hpp"
#include "frame/window_def.hpp"

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QSqlRecord;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QVBoxLayout;

namespace quarvel {

namespace store {
struct SavedRow;
}

// The window that runs a description: the widgets its builder made
// (WindowBuilder, which it hands BuiltLayout), the steps its step engine
// runs (StepEngine), the numbers kept behind the boxes' texts (BoxValues),
// Save, reopening and the report.
class CalcWindow : public QWidget, public Window, private LayoutHost {
 public:
  explicit CalcWindow(const WindowDef& def);

  // What the description's own code may do with the window: frame/window.hpp.
  QWidget* widget() override { return this; }
  const QWidget* widget() const override { return this; }
  const WindowDef& def() const override { return def_; }
  // The window's own Calculate as a step: its reads and the results no
  // other step owns.
  const StepDef& mainStep() const { return mainStep_; }
  // The steps with buttons of their own as the window runs them: the
  // description's, every box named by its control name.
  const std::vector<StepDef>& steps() const { return steps_; }
  // The boxes a step reads: its `reads` and those it read when it last ran.
  QStringList boxesReadBy(const StepDef& step) const;
  // The boxes a step's formula took when it last ran: those it looked up
  // in its inputs and those it read from the window while it ran.
  QStringList boxesTakenBy(const StepDef& step) const;
  // The controls a step wrote when it last ran (boxes, labels, cells, charts).
  QStringList boxesWrittenBy(const StepDef& step) const;
  QLineEdit* box(int index) const override;
  QLabel* label(int index) const override;
  QLineEdit* lineEdit(const QString& name) const override;
  QComboBox* combo(const QString& name) const override;
  QWidget* control(const QString& name) const override;
  QTextEdit* notes() const override { return built_.notes; }
  SteelPipeSelector* selector(int i = 0) const override { return built_.selectors.value(i); }
  QString text(const QString& control) const override;
  QString text(const QString& control) override;
  void setText(const QString& control, const QString& text) override;
  void setBoxText(int index, const QString& text) override;
  void setNumber(const QString& box, double value) override;
  void copyBox(const QString& from, const QString& to) override;
  void setValue(const QString& box, double value, const QString& shown) override;
  void showSavedNumber(const QString& box, double value, const QString& loadMask) override;
  std::optional<double> number(const QString& box) const override;
  std::optional<double> number(const QString& box) override;
  void setResult(const QString& box, double value) override;
  bool showsComputedZero(const QString& box) const override;
  double readNumber(const QString& control) override;
  double shownAs(const QString& box, double working) const override;
  void refuse(const QString& box, const QString& why = QString()) override;
  void outOfRange(const QStringList& results) override;
  void message(const CalcMessage& m) override;
  void emptyBoxes(int from, int to) override;
  void writeDefaults() override;
  QTabWidget* tabs() const override;
  QWidget* page(int k) const override;
  void openPage(int k) override;
  QTableWidget* grid(const QString& name) const override;
  QString cell(const QString& grid, int row, int column) const override;
  void setCell(const QString& grid, int row, int column, const QString& text) override;
  void writeGrid(const QString& grid, int rows, const std::function<void(QTableWidget&)>& fill) override;
  QChartView* chart(const QString& name) const override;
  void setSeries(const QString& chart, const QString& series, const QList<QPointF>& points) override;
  void printChart(const QString& chart) override;
  void arrangeRows(QWidget* frame, const QList<QList<QWidget*>>& rows) override;
  QVBoxLayout* leftColumn() const override { return built_.left; }
  QVBoxLayout* rightColumn() const override { return built_.right; }
  void calculate() override;
  void save() override;
  void report() override;
  void report(const ReportDef& r) override;
  void clear() override;

 private:
  friend struct CalcWindowRegistration;
  // A window made for a saved row: it takes the row's reopening before its
  // load step, which is part of the reopening, and holds it (madeFor_)
  // until loadProject writes the row in.
  CalcWindow(const WindowDef& def, const store::SavedRow* madeFor);
  // Reopens the project named by SelectedProject into the window of this
  // description, row by row, each as a Reopening taken by the window made
  // for it where it is not open yet, else by the open one; shows nothing
  // when no row of the name exists.
  static void loadProject(const WindowDef& def);
  // Writes a result as its mask shows it (setResult).  A mask that shows the computed
  // number as nothing ("###,###" for 0) leaves the box empty, and Save still
  // takes the box as holding the 0 it stands for.
  void setResultText(const QString& control, const QString& shown, double value);
  // Brings the pages that hold a control to the front.
  void showPageOf(QWidget* control);
  ReportBlock framePairs(const ReportFrames& block) const;
  void pageChanged(int k) override;
  void applyTabOrder();
  void showEvent(QShowEvent* e) override;
  void runLoadStep();
  // Which captions stand: the English ones under "English" and in a window
  // of English captions, the Metric ones under "Metric"; under any other
  // unit system neither (the design texts stay).
  bool englishCaptionsStand() const;
  bool metricCaptionsStand() const;
  // Texts of the unit system in force (LayoutDef::unitTexts, an option's,
  // a step's), each "{key}" filled in with what that box shows.
  void writeUnitTexts(const std::vector<UnitText>& texts) override;
  QString filledIn(const QString& pattern) const;
  // The shown texts of the window as Save keeps them with the row's
  // values (by column name), in the form of ShownTexts (frame/shown_texts.hpp).
  QString shownTexts(const QHash<QString, QVariant>& values) const;
  void fillFromRow(const Reopening& reopening);
  // Writes the row's columns into the window; the boxes that the row's own
  // loaders (a column's loadValue, SaveDef::afterLoad) wrote.
  QSet<QString> writeRow(const QSqlRecord& row);
  // While a loader of the row's own runs, the boxes it writes.
  QSet<QString>* loaderWrites_ = nullptr;
  // Lists back at their items as shown at Save: before the row's columns,
  // chosen as a user chooses (so that a list a choice fills is filled);
  // after them, set quietly where a later choice moved them.  Lists the row
  // itself restores are left to it.
  void restoreLists(bool choose);
  // Boxes back in their texts as shown at Save: the box of each column the
  // texts name, where the row holds what was kept with the text, with that
  // number (a result with the full figure it held behind its text); in the
  // window that saved them, each other box and input cell by
  // rememberedTextComesBack (frame/remembered_text.hpp), a box of a column
  // or one the row's own loaders wrote (`rowsOwn`) being the row's own.
  // They come last, once the lists' picks have written their figures.
  void restoreBoxTexts(const QSqlRecord& row, const QSet<QString>& rowsOwn);
  // Whether a remembered text may show in a box for `value`, by the box's
  // mask (textShowsValue, frame/remembered_text.hpp).
  bool shownAsText(const QString& box, const QString& text, double value) const;
  // The cells of the window's grids that the user types into, by name.
  QStringList inputCells() const;
  // The shown texts of the row being written into the window, while it is.
  const ShownTexts* shown_ = nullptr;
  // For a row without shown texts, the text the program itself writes into
  // a box for a number, where it writes one: what it wrote there since the
  // window took the row (the latest),
  // the box's default, a figure of a pipe selector or of the liquid list, a
  // result through its mask ("" for a result its mask shows as nothing).
  std::optional<QString> programText(const QString& box, double value) const;
  // The text the load step writes into a box and the number behind it (NaN:
  // the text alone).
  std::optional<std::pair<double, QString>> defaultOf(const BoxDef& b) const;
  void runStep(const StepDef& step) override { engine_.run(step); }
  bool writingCells() const override { return writingCells_; }
  void writeOutputs(const Outputs& out);
  // Every control a user changes, and every box a selector or a step
  // fills, tells the step engine.
  void watchInputs();
  bool isInput(const QString& control, QWidget* widget) const;
  int pageOf(const QWidget* w) const;
  // The control a name stands for: a cell's grid, else the control.
  QWidget* widgetOf(const QString& name) const;
  void emptyResult(const QString& control);
  void pointOut(const QString& control);
  // Where the control is a cell of a sheet: beep, the cell made current and
  // named with the reason (read from its text, unless `why` gives it); false
  // for any other control.
  bool pointOutCell(const QString& control, const QString& why = QString());
  // setText on a control name; the box it wrote, if a box it was.
  QLineEdit* writeText(const QString& control, const QString& text);
  // The first control of that name (of type T): findChild's answer, but
  // remembered.
  QObject* namedObject(const QString& name) const;
  // Remembers at once every control whose name no other control holds.
  void rememberNames() const override;
  template <typename T>
  T* named(const QString& name) const {
    QObject* first = namedObject(name);
    if (auto* t = qobject_cast<T*>(first)) return t;
    if (!first) return nullptr;
    // A name another kind of control holds is asked of each kind once.
    const auto key = std::make_pair(&T::staticMetaObject, name);
    if (const auto it = namedOfKind_.constFind(key); it != namedOfKind_.constEnd()) {
      if (it->none) return nullptr;
      if (it->control && it->control->objectName() == name) return static_cast<T*>(it->control.data());
    }
    T* t = findChild<T*>(name);
    namedOfKind_.insert(key, {t, t == nullptr});
    return t;
  }
  QString boxName(int index) const;
  QString projectBox(int i) const;
  QString nameOf(const BoxDef& b) const;
  QString labelNameOf(const BoxDef& b) const;
  QString maskOf(const BoxDef& b) const;
  const BoxDef* boxDef(const QString& name) const override;
  // The control name of a box named by its key; any other name as it stands.
  QString controlOf(const QString& nameOrKey) const;
  QStringList controlsOf(const QStringList& namesOrKeys) const;
  // What a box or a grid cell holds (BoxDef::quantity, GridDef::quantities).
  Quantity quantityOf(const QString& name) const;
  // A value read from a box in its working unit: under Metric a box with a
  // quantity divided by its factor.
  double workingOf(const QString& box, double typed) const;
  QLabel* captionOf(const BoxDef& b) const override;

  const WindowDef& def_;
  std::any state_;
  BoxValues values_;
  // The reopening of the row the window was made for, from its making
  // until loadProject takes it to write the row in (it ends before values_).
  std::unique_ptr<Reopening> madeFor_;
  mutable QHash<QString, QPointer<QWidget>> named_;  // controls looked up by name
  // The control of a kind named as a control of another kind is, or none.
  struct OfKind {
    QPointer<QWidget> control;
    bool none = false;
  };
  mutable QHash<std::pair<const QMetaObject*, QString>, OfKind> namedOfKind_;
  mutable QHash<QString, const BoxDef*> boxDefs_;    // the description's boxes by name
  std::any& workingState() override { return state_; }
  const std::any& workingState() const override { return state_; }
  StepDef mainStep_;
  std::vector<StepDef> steps_;
  std::vector<SaveColumn> saveColumns_;  // saveColumnsOf(def_)
  // Each box's control name and its caption's, in the order of def_.boxes.
  std::vector<QString> boxNames_, labelNames_;
  QHash<QString, QString> keys_;  // box key -> control name
  // The window as the step engine sees it (calc_window_steps.cpp).
  class Host;
  static std::unique_ptr<StepHost> makeHost(CalcWindow& w);
  std::unique_ptr<StepHost> host_;
  StepEngine engine_;
  bool writingCells_ = false;  // the window writes a grid: no onEdit
  BuiltLayout built_;  // what the builder made: columns, notes, selectors, tabs
  int shownPage_ = 0;         // the page in front, as the page hooks last saw it
  bool inPageHook_ = false;  // a page hook runs: page changes run no hooks
  bool chainStands_ = false;  // the focus chain was laid once the window showed
};


}  // namespace quarvel
