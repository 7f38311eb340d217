# The level curve from docs/level_curve.csv (written by simplayer --out docs):
# score over goal and stars by level, one line per profile.
#   gnuplot -e "csv='docs/level_curve.csv'; png='docs/level_curve.png'" tools/simplayer/level_curve.gp
if (!exists("csv")) csv = 'docs/level_curve.csv'
if (!exists("png")) png = 'docs/level_curve.png'
set terminal pngcairo size 1200,800 font ",11"
set output png
set datafile separator ","
set key top right
set grid
set xrange [0.5:60.5]
set multiplot layout 2,1 title "Career levels played by the simulated player (mean of every seed and world)"
set ylabel "score / goal"
set yrange [0:*]
set arrow 1 from 0.5,1 to 60.5,1 nohead dt 2 lc rgb "#aa0000"
set arrow 2 from 0.5,1.1 to 60.5,1.1 nohead dt 3 lc rgb "#888888"
set arrow 3 from 0.5,1.3 to 60.5,1.3 nohead dt 3 lc rgb "#888888"
set label 1 "goal" at 60.8,1 left
set label 2 "2 stars" at 60.8,1.1 left
set label 3 "3 stars" at 60.8,1.3 left
set rmargin 10
plot csv every ::1 using ($2==1 && strcol(1) eq "new" ? $3 : 1/0):9 with linespoints pt 7 ps 0.6 lc rgb "#d95f02" title "new", \
     csv every ::1 using ($2==1 && strcol(1) eq "average" ? $3 : 1/0):9 with linespoints pt 7 ps 0.6 lc rgb "#1b9e77" title "average", \
     csv every ::1 using ($2==1 && strcol(1) eq "skilled" ? $3 : 1/0):9 with linespoints pt 7 ps 0.6 lc rgb "#7570b3" title "skilled"
unset arrow 1; unset arrow 2; unset arrow 3; unset label 1; unset label 2; unset label 3
set ylabel "stars (mean) and goal / 60"
set yrange [0:3.3]
set xlabel "level"
plot csv every ::1 using ($2==1 && strcol(1) eq "new" ? $3 : 1/0):7 with linespoints pt 7 ps 0.6 lc rgb "#d95f02" title "new", \
     csv every ::1 using ($2==1 && strcol(1) eq "average" ? $3 : 1/0):7 with linespoints pt 7 ps 0.6 lc rgb "#1b9e77" title "average", \
     csv every ::1 using ($2==1 && strcol(1) eq "skilled" ? $3 : 1/0):7 with linespoints pt 7 ps 0.6 lc rgb "#7570b3" title "skilled", \
     csv every ::1 using ($2==1 && strcol(1) eq "average" ? $3 : 1/0):($4/60) with steps dt 2 lc rgb "#444444" title "goal / 60"
unset multiplot
