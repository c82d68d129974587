// The blackjack program: video blackjack (Game::kVideoBlackjack) at the
// machine and table blackjack (Game::kBlackjack) at the six-deck table.
#pragma once

namespace blackjack {

int Run();

// The play of a round, from the first card shown to the roster saved.
void BeginRound(char closeDefault);
void CloseDefault(char key);
void EndRound();

}  // namespace blackjack
