// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window needs of the solution graph, without Qt Charts: the
// graph lives in a module of its own (libquelmar_graph.so), loaded when
// View › Solution graph is first chosen, so that start-up does not load the
// chart libraries.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "input/number_format.h"
#include "present/solve_request.h"

class QWidget;

class GraphPanel {
 public:
  virtual ~GraphPanel() = default;
  virtual QWidget* Widget() = 0;  // the top-level window
  // Draws a request that was solved or found without solution; null: none yet.
  virtual void ShowRequest(const quelmar::RequestRecord* record,
                           const quelmar::NumberFormat& format) = 0;
  // The request after the drawn one ended with an input error or a fault.
  virtual void MarkOutOfDate() = 0;
  // The values of a student's answer that do not solve the drawn request
  // (display unit), marked in red until the next request; empty clears them.
  virtual void ShowStudentValues(const std::vector<double>& thetas) = 0;
};

using GraphPanelFactory = std::function<std::unique_ptr<GraphPanel>(QString& error)>;

// Loads the module and creates the window: first from the program's own
// folder (the build tree), then from the installed library folder relative
// to it (../lib/<multiarch>/quelmar). Null, with error set, when it cannot be loaded.
std::unique_ptr<GraphPanel> LoadGraphPanel(QString& error);
// The same from the first of these paths that exists. The error names the
// paths tried when none exists, or the one that exists and what is wrong
// with it (not a library, a missing dependency, not the graph module).
std::unique_ptr<GraphPanel> LoadGraphPanelFrom(const QStringList& candidates, QString& error);

// The module's one entry point, "quelmar_create_graph_panel".
extern "C" {
using CreateGraphPanelFn = GraphPanel* (*)();
}
