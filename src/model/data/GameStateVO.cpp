/*
 * Notes an unfinished run with the time it was made, and converts it to JSON through
 * `StoredState`, a plain mirror that holds the snapshot by value where the record shares a
 * pointer. That time decides which copy survives `Merge`.
 */
#include "model/data/GameStateVO.h"

#include <chrono>

#include "game/GameEngineState.h"
#include "model/data/RecordReader.h"

namespace Pelmo::Model::Data {
namespace {

struct StoredState {
    std::string _levelID;
    std::string _challengeID;
    Game::GameEngineState _capturedState;
    double _date = 0.0;

    BOOST_DESCRIBE_CLASS(StoredState, (), (_levelID, _challengeID, _capturedState, _date), (), ())
};

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}

GameStateVO::GameStateVO() : _date(Now()) {}

GameStateVO::GameStateVO(std::string levelID, std::string challengeID, EngineStatePtr state)
    : _levelID(std::move(levelID)),
      _challengeID(std::move(challengeID)),
      _capturedState(std::move(state)),
      _date(Now()) {}

void GameStateVO::Merge(const IProgressData& data) {
    const auto* other = dynamic_cast<const GameStateVO*>(&data);
    if (other && other->_date > _date) *this = *other;
}

// A null snapshot is written as a default one, since `StoredState` has no way to hold null.
std::string GameStateVO::ToJson() const {
    return Engine::ToJson(
        StoredState{_levelID, _challengeID, _capturedState ? *_capturedState : Game::GameEngineState(), _date});
}

std::string GameStateVO::FromJson(const std::string& text) {
    RecordReader reader(text);
    StoredState stored;
    // `stored` is assigned only after the whole text has been decoded, so a failure leaves empty
    // ids and date 0.0, which loses to any later date in `Merge`.
    reader.Try([&] { stored = reader.root().As<StoredState>(); });
    _levelID = stored._levelID;
    _challengeID = stored._challengeID;
    _capturedState = std::make_shared<const Game::GameEngineState>(std::move(stored._capturedState));
    _date = stored._date;
    return reader.problem();
}

}
