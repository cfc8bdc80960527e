/*
 * Rates the offset with a fixed second argument of 166, then maps the rating to points.
 */
#include "play/ConvertScore.h"

#include "play/Ratings.h"

int ConvertScore::convertScore(double o) {
    const std::string rating = Ratings::CalculateRating(o, 166);
    if (rating == "sick") return 350;
    if (rating == "good") return 200;
    if (rating == "shit") return -300;
    return 0;
}
