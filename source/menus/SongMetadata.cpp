/*
 * Builds a song record, moving both strings into its fields.
 */
#include "menus/SongMetadata.h"

#include <utility>

SongMetadata::SongMetadata(std::string song, int week, std::string songCharacter)
    : songName(std::move(song)), week(week), songCharacter(std::move(songCharacter)) {}
