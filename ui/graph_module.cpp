// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of libquelmar_graph.so.
#include "graph_window.h"

extern "C" Q_DECL_EXPORT GraphPanel* quelmar_create_graph_panel() { return new GraphWindow; }
