# Prints the pitch of every voiced 10 ms frame of a sound, one "time Hz" line each: the yardstick
# the generator shapes the voices with and assetgen.voicecheck judges them by.
form Pitch
  sentence file
endform
sound = Read from file: file$
pitch = To Pitch: 0.01, 75, 600
n = Get number of frames
for i to n
  f = Get value in frame: i, "Hertz"
  if f <> undefined
    t = Get time from frame number: i
    appendInfoLine: fixed$(t, 3), " ", fixed$(f, 2)
  endif
endfor
