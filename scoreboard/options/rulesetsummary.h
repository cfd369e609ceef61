#pragma once

#include <QString>

struct RuleSet;

// One paragraph for the options dialog: what a rule set brings besides its period lengths.
QString RuleSetSummary(const RuleSet& rules);
