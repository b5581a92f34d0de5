#include "GraphLessons.h"

#include <QStringList>

namespace graphs {
namespace {

// A paragraph break: two line breaks.
const QString Break = QStringLiteral("\r\n\r\n");

const char* const Pages[LessonPages][4] = {
    {"Graphs and charts are used in mathematics to show how certain values change, to make comparisons, and to "
     "see what percentages make up certain groups. In this program, we learn about and build line graphs, bar "
     "charts, and pie charts.",
     "Before drawing any graph or chart, you need a table of your data. The table lists a label and value for each "
     "point to be graphed. Shown is a table for the attendance at Seattle Mariners baseball games for the ten years "
     "from 1989 to 1998. The Year is the data label and the Attendance is the data value. Let's draw a line graph "
     "of this data.",
     nullptr, nullptr},
    {"Here is a line graph of the Mariners attendance data. Let's look at its parts and how it was created.",
     "The graph has a graph title (Seattle Mariners Yearly Attendance), a horizontal title describing the labels "
     "(Year), and a vertical title describing the values (Millions). There is a label for each point in the graph. "
     "And, there is a vertical scale showing the values corresponding to the labels. Drawing a line graph is easy. "
     "Go along the horizontal axis to a label. Then, draw a point above the label at the corresponding value along "
     "the scale. Once all points are in place, connect them with straight lines.",
     nullptr, nullptr},
    {"The scale for a line graph (and a bar chart, too) is very important. The scale is the amount of increase "
     "shown on the vertical axis of the graph. The scale shows multiples of numbers. The plot shown starts at 1 and "
     "goes up by 0.5 with each division, with a maximum value of 3.5. You always need to make sure the graph scale "
     "is 'wide' enough to show all your data, but not so wide that you can't see any trends.",
     "When you build graphs with this program, you can modify the minimum and maximum values on the scale and the "
     "number of divisions. You can also add grid lines if you like.",
     nullptr, nullptr},
    {"Now the line graph has grid lines. Grid lines sometimes help you to see the values better.",
     "Notice how a line graph lets you see trends in the data. In this plot, notice how attendance changed "
     "dramatically after 1995. In 1995, the Seattle Mariners did really well in the playoffs and interest in the "
     "team really took off. You can see that interest in the graph! That's why graphs are neat.",
     "You can also see this trend with a bar chart, which is just another way of showing data. Let's look at such "
     "a chart.",
     nullptr},
    {"Here is a bar chart of the same Mariners attendance data. This chart is drawn by going along the horizontal "
     "axis to a label. Then, draw a colored bar from the horizontal axis to a point above the label at the "
     "corresponding value along the scale. Make sure the bars don't touch each other.",
     "Notice the change in attendance after 1995 is really noticeable with the bar chart. With any data you graph "
     "where you want to see trends or changes, decide whether the line graph or bar chart is better.",
     nullptr, nullptr},
    {"A bar chart can also be used to do comparisons. Shown is a bar chart of the average monthly rainfall in "
     "Seattle, Washington.",
     "When comparing values, like we are doing here, it's sometimes helpful to use a different colored bar for "
     "each value. When building bar charts with this program, you can select the color of each bar. You can easily "
     "see in this chart that Seattle gets most of its rain in the colder months (October - March). The spring and "
     "summer months are seen to be quite dry.",
     "Now, let's look at a pie chart which is another way to compare data values.", nullptr},
    {"Here is a pie chart of the Seattle monthly rainfall data. This needs a little explanation.",
     "This is called a pie chart because it looks like a pie with different sized, and different colored, slices. "
     "Each slice represents one piece of data (here, there are 12 slices, one for each month). A legend shows "
     "which color represents which month and gives the value of that month's rainfall. The size of each pie slice "
     "shows how much a single month's rainfall contributes to the total yearly rainfall. The bigger the slice, the "
     "more it contributes. It obviously rains most in November.",
     nullptr, nullptr},
    {"Rather than show the actual data value in the legend, you can also show the percentage contribution of each "
     "slice. Shown is the same pie chart with the rainfall values replaced by their percentage contributions to the "
     "yearly total.",
     "Notice the pie chart is exactly the same - only the legends have changed. Notice too that a pie chart does "
     "not have vertical titles, horizontal titles or a scale.",
     nullptr, nullptr},
    {"Drawing a pie chart on paper is a difficult task. You first need to find the relative contribution of each "
     "piece of data. To do this, you add up all the data values to find a total. Then, divide each individual data "
     "value by that total to find the individual contributions (all numbers less than one). Then, you need to draw "
     "and color circle segments (the number of degrees in each segment corresponds to the individual "
     "contributions) for each data value. This requires compasses and colored pens and takes a lot of time. We "
     "have a better way.",
     nullptr, nullptr, nullptr},
    {"Computers are very good at doing math, drawing circles and coloring circles. This program makes it easy to "
     "build pie charts (and line graphs and bar charts).",
     "You've finished the learning part of the Graphs & Charts program. You'll now be returned to the main menu. "
     "Choose the 'Build Graphs & Charts' option to try building your own graphs and charts!",
     nullptr, nullptr},
};

}  // namespace

QString lessonText(int page) {
    if (page < 1 || page > LessonPages) return {};
    QStringList paragraphs;
    for (const char* paragraph : Pages[page - 1])
        if (paragraph) paragraphs << QString::fromLatin1(paragraph);
    return paragraphs.join(Break);
}

}  // namespace graphs
