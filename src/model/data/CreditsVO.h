#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "framework/localisation/LocalisationString.h"

namespace Pelmo::Model::Data {

struct Credit {
    Kavu::Localisation::LocalisationString title;
    std::string name;
    std::string url;

    BOOST_DESCRIBE_CLASS(Credit, (), (title, name, url), (), ())
};

/// Who made the game, for the about panel and the end of the last level.
class CreditsVO final : public Engine::Asset {
public:
    int GetCreditsCount() const { return static_cast<int>(_credits.size()); }
    /// Throws for an index out of range.
    const Credit& GetCreditAt(int index) const;
    const std::vector<std::string>& GetSpecialThanks() const { return _specialThanks; }

private:
    std::vector<Credit> _credits;
    std::vector<std::string> _specialThanks;

    BOOST_DESCRIBE_CLASS(CreditsVO, (Asset), (), (), (_credits, _specialThanks))
};

}
