# The rush's curve from docs/rush_curve.csv (written by simplayer --rush --out docs):
# coins a shift against the goals, and stars, by level, one line per profile.
#   gnuplot -e "csv='docs/rush_curve.csv'; png='docs/rush_curve.png'" tools/simplayer/rush_curve.gp
if (!exists("csv")) csv = 'docs/rush_curve.csv'
if (!exists("png")) png = 'docs/rush_curve.png'
set terminal pngcairo size 1200,800 font ",11"
set output png
set datafile separator ","
set key top left
set grid
set xrange [0.5:30.5]
set multiplot layout 2,1 title "Rush levels played by the simulated players (campaigns with upgrades, mean of every shift)"
set ylabel "coins a shift"
set yrange [0:*]
plot csv every ::1 using (strcol(1) eq "new" ? $2 : 1/0):6 with linespoints pt 7 ps 0.6 lc rgb "#d95f02" title "new", \
     csv every ::1 using (strcol(1) eq "average" ? $2 : 1/0):6 with linespoints pt 7 ps 0.6 lc rgb "#1b9e77" title "average", \
     csv every ::1 using (strcol(1) eq "skilled" ? $2 : 1/0):6 with linespoints pt 7 ps 0.6 lc rgb "#7570b3" title "skilled", \
     csv every ::1 using (strcol(1) eq "average" ? $2 : 1/0):3 with steps dt 2 lc rgb "#aa0000" title "goal (one star)", \
     csv every ::1 using (strcol(1) eq "average" ? $2 : 1/0):4 with steps dt 3 lc rgb "#444444" title "three stars"
set ylabel "stars (mean)"
set yrange [0:3.3]
set xlabel "rush level"
plot csv every ::1 using (strcol(1) eq "new" ? $2 : 1/0):7 with linespoints pt 7 ps 0.6 lc rgb "#d95f02" title "new", \
     csv every ::1 using (strcol(1) eq "average" ? $2 : 1/0):7 with linespoints pt 7 ps 0.6 lc rgb "#1b9e77" title "average", \
     csv every ::1 using (strcol(1) eq "skilled" ? $2 : 1/0):7 with linespoints pt 7 ps 0.6 lc rgb "#7570b3" title "skilled"
unset multiplot
