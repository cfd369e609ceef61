// Match states as the program writes them (MatchState::ToJson), for a host that is told what
// to publish.
export const START_MS = 43200000;

export function standingMatch(changes = {}) {
  return {
    version: 1,
    homeMatch: 0, guestMatch: 0, homeScore: 0, guestScore: 0,
    match: 1, period: 1, weight: null,
    clock: { presetTenths: 1200, accumulatedTenths: 0, running: false, startedAtMs: 0, countsUp: false, resetSeconds: 120 },
    advantage: "none",
    homeRiding: { tenths: 0, running: false, startedAtMs: 0 },
    guestRiding: { tenths: 0, running: false, startedAtMs: 0 },
    ...changes,
  };
}
