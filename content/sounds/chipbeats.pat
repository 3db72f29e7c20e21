# The house beats: drum and hat patterns that the songs share, on the channels "drums" and
# "hats". A song reads them with "use chipbeats.pat" once its channels are declared. The
# names tell the feel and the length: 4 or 8 bars, and "fill" ends on a drum fill.

pattern soft4 64
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
end

pattern soft8 128
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  drums   kick . . . . . . . kick . . . . . . .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
end

pattern tick4 64
  drums   . . . . . . . . . . . . . . . .
  drums   . . . . . . . . . . . . . . . .
  drums   . . . . . . . . . . . . . . . .
  drums   . . . . . . . . . . . . . . . .
  hats    hat . . . hat . . . hat . . . hat . . .
  hats    hat . . . hat . . . hat . . . hat . . .
  hats    hat . . . hat . . . hat . . . hat . . .
  hats    hat . . . hat . . . hat . . . hat . . .
end

pattern rock8 128
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
end

pattern rock8fill 128
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . . . snare . . . kick . kick . snare . . .
  drums   kick . snare . snare . snare snare tom . tom . tom tom snare snare
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . hat . hat . hat . hat .
  hats    hat . hat . hat . hat . . . . . . . . .
end

pattern four8fill 128
  drums   kick . . . snare . . . kick . . . snare . kick .
  drums   kick . . . snare . . . kick . . . snare . kick .
  drums   kick . . . snare . . . kick . . . snare . kick .
  drums   kick . . . snare . . . kick . . . snare . kick .
  drums   kick . . . snare . . . kick . . . snare . kick .
  drums   kick . . . snare . . . kick . . . snare . kick .
  drums   kick . . . snare . . . kick . . . snare . kick .
  drums   kick . snare . snare . snare snare tom . tom . tom tom snare snare
  hats    . . openhat . . . openhat . . . openhat . . . openhat .
  hats    . . openhat . . . openhat . . . openhat . . . openhat .
  hats    . . openhat . . . openhat . . . openhat . . . openhat .
  hats    . . openhat . . . openhat . . . openhat . . . openhat .
  hats    . . openhat . . . openhat . . . openhat . . . openhat .
  hats    . . openhat . . . openhat . . . openhat . . . openhat .
  hats    . . openhat . . . openhat . . . openhat . . . openhat .
  hats    hat . hat . hat . hat . . . . . . . . .
end

pattern half8 128
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
end

pattern half8fill 128
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . . . . . . . snare . . . . . kick .
  drums   kick . snare . snare . snare snare tom . tom . tom tom snare snare
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . . . hat . . . hat . . . hat . hat .
  hats    hat . hat . hat . hat . . . . . . . . .
end

pattern shuffle8 128
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
end

pattern shuffle8fill 128
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . . kick snare . . . kick . . kick snare . kick .
  drums   kick . snare . snare . snare snare tom . tom . tom tom snare snare
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . . hat hat . . hat hat . . hat hat . . hat
  hats    hat . hat . hat . hat . . . . . . . . .
end

pattern drive4 64
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
end

pattern drive8 128
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
end

pattern drive8fill 128
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . kick . snare . . kick kick . kick . snare . kick .
  drums   kick . snare . snare . snare snare tom . tom . tom tom snare snare
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat hat
  hats    hat . hat . hat . hat . . . . . . . . .
end
