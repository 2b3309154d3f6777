# Turns a spoken line into its speaker's voice where the speech engine cannot: the vocal tract
# shortened by `formant`, the pitch moved to `median` Hz (0 keeps the engine's) with its movement
# scaled by `range`, the line slowed by `stretch` (overlap-add, the pitch kept). When all four
# leave the line as it is, the sound is not resynthesised at all. Then a melody is laid on top:
# "rise" halves the line's own movement and climbs `amount` semitones through it, round its
# median (pleased), "ouch" throws its start up by `amount` semitones and lets it fall back (a small
# cry), "none" keeps the line's own.
form Voice
  sentence in
  sentence out
  real formant 1.0
  real median 0
  real range 1.0
  real stretch 1.0
  word melody none
  real amount 0
endform
# The overlap-add draws random numbers: a fixed seed keeps every build byte for byte the same.
random_initializeWithSeedUnsafelyButPredictably (20270102)
voiced = Read from file: in$
if formant <> 1 or median <> 0 or range <> 1 or stretch <> 1
  voiced = Change gender: 75, 600, formant, median, range, stretch
endif
if melody$ <> "none"
  length = Get total duration
  pitch = To Pitch: 0.01, 75, 600
  centre = Get quantile: 0, 0, 0.5, "Hertz"
  selectObject: voiced
  manipulation = To Manipulation: 0.01, 75, 600
  tier = Extract pitch tier
  if melody$ = "rise"
    Formula: "sqrt (self * centre) * 2 ^ (amount / 12 * (max (0, (x / length - 0.15) / 0.85) - 0.5))"
  else
    Formula: "self * 2 ^ (amount / 12 * exp (-((x / length - 0.12) / 0.16) ^ 2))"
  endif
  selectObject: manipulation, tier
  Replace pitch tier
  selectObject: manipulation
  voiced = Get resynthesis (overlap-add)
endif
selectObject: voiced
Save as WAV file: out$
