#pragma once

#include <functional>
#include <string>

namespace Pelmo::Model::Data {

/// A question for the player. The texts are already in the current language.
struct AlertVO {
    AlertVO(std::string titleText, std::string messageText, std::function<void(bool)> onAnswer, bool canCancel)
        : hasCancelOption(canCancel),
          title(std::move(titleText)),
          message(std::move(messageText)),
          callback(std::move(onAnswer)) {}

    bool hasCancelOption;
    std::string title;
    std::string message;
    std::function<void(bool)> callback;  ///< True for Yes. Whoever asked may be gone by then.
};

}
